/*
 * Synthesises a sound from a function of time, encodes it as Ogg Vorbis in memory and wraps it as
 * the single cue of a sheet. Encode feeds the encoder block by block, and WritePages moves
 * finished pages into the output.
 */
#include "Support/TestSounds.h"

#include <algorithm>
#include <array>

#include <vorbis/vorbisenc.h>

#include "Platform/Audio/CueSheetFormat.h"

namespace olvex::test {
namespace {

constexpr int kRate = 44100;

void WritePages(ogg_stream_state& stream, std::string& out) {
  // Flushing forces out pages that are not full, so no packet is left behind.
  for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
    out.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
  }
}

std::string Encode(int frames, const std::function<double(double)>& wave) {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state encoder;
  vorbis_block block;
  ogg_stream_state stream;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 2, kRate, 0.5f);
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);
  ogg_stream_init(&stream, 1);

  std::string out;
  std::array<ogg_packet, 3> headers{};
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // The three headers are flushed on their own, because Vorbis audio has to begin on a fresh page.
  WritePages(stream, out);

  // Runs one round past the sound: 10,000 frames go in as 4096, 4096, 1808 and 0. Writing 0 tells
  // the encoder that the stream ends, and that round drains the remaining blocks.
  for (int done = 0, count = 1; count > 0; done += count) {
    count = std::min(frames - done, 4096);
    float** channels = vorbis_analysis_buffer(&encoder, 4096);
    for (int i = 0; i < count; ++i)
      channels[0][i] = channels[1][i] = static_cast<float>(wave(1.0 * (done + i) / kRate));
    vorbis_analysis_wrote(&encoder, count);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
    }
    WritePages(stream, out);
  }

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace

std::string MakeCueSheet(const std::string& cue, double seconds, const std::function<double(double)>& wave,
                         std::uint32_t loopStart, std::uint32_t loopEnd) {
  return EncodeCueSheet({{{cue, Encode(static_cast<int>(seconds * kRate), wave), loopStart, loopEnd}}});
}

}  // namespace olvex::test
