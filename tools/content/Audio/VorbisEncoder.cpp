/*
 * Encodes stereo samples as an Ogg Vorbis stream held in memory. Samples go to the encoder in
 * chunks; the blocks it completes become packets, the packets are gathered into pages, and the
 * pages are appended to the result. Headers come first, and an end mark drains what the encoder
 * still holds.
 */
#include "Audio/VorbisEncoder.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "Platform/Core/Handle.h"

namespace olvex::content {
namespace {

constexpr float kQuality = 0.4f;
constexpr std::size_t kChunkFrames = 4096;

// `next` decides when a page is ready: `ogg_stream_pageout` waits until enough data has gathered,
// while `ogg_stream_flush` forces out what is left.
void TakePages(ogg_stream_state& stream, decltype(ogg_stream_flush) next, std::string& bytes) {
  for (ogg_page page; next(&stream, &page) != 0;) {
    bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

void PutHeaders(vorbis_dsp_state& encoder, ogg_stream_state& stream) {
  vorbis_comment comment{};
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (auto& header : headers) ogg_stream_packetin(&stream, &header);
}

// Drains the blocks that are complete so far; samples short of a block stay in the encoder until
// more arrive or the end is marked.
void PutPackets(vorbis_dsp_state& encoder, vorbis_block& block, ogg_stream_state& stream) {
  while (vorbis_analysis_blockout(&encoder, &block) == 1) {
    // No packet is taken here because the bitrate manager hands them out below.
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) != 0;) ogg_stream_packetin(&stream, &packet);
  }
}

}  // namespace

std::string EncodeVorbis(const Sound& sound) {
  vorbis_info info;
  vorbis_info_init(&info);
  // Each owner is declared right after its object is set up, so cleanup runs in reverse: stream,
  // block, encoder, info. The encoder refers to `info` and the block to the encoder, so this order
  // matters.
  const Handle<vorbis_info, vorbis_info_clear> infoOwner(&info);
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kQuality) != 0) throw std::runtime_error("cannot encode Vorbis");
  vorbis_dsp_state encoder;
  vorbis_analysis_init(&encoder, &info);
  const Handle<vorbis_dsp_state, vorbis_dsp_clear> encoderOwner(&encoder);
  vorbis_block block;
  vorbis_block_init(&encoder, &block);
  const Handle<vorbis_block, vorbis_block_clear> blockOwner(&block);
  ogg_stream_state stream;
  // A fixed serial number, instead of the customary random one, keeps the output reproducible.
  ogg_stream_init(&stream, 1);
  const Handle<ogg_stream_state, ogg_stream_clear> streamOwner(&stream);

  std::string bytes;
  PutHeaders(encoder, stream);
  // Flushing ends the header pages here, as Vorbis in Ogg requires the audio to begin on a fresh
  // page.
  TakePages(stream, ogg_stream_flush, bytes);
  for (std::size_t done = 0; done < sound.Frames(); done += kChunkFrames) {
    // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
    const int frames = static_cast<int>(std::min(kChunkFrames, sound.Frames() - done));
    float** buffer = vorbis_analysis_buffer(&encoder, frames);
    std::copy_n(&sound.left[done], frames, buffer[0]);
    std::copy_n(&sound.right[done], frames, buffer[1]);
    vorbis_analysis_wrote(&encoder, frames);
    PutPackets(encoder, block, stream);
    TakePages(stream, ogg_stream_pageout, bytes);
  }
  // Zero frames mark the end of the sound. Without this the final blocks would stay in the encoder
  // and the stream would lack its end mark.
  vorbis_analysis_wrote(&encoder, 0);
  PutPackets(encoder, block, stream);
  TakePages(stream, ogg_stream_flush, bytes);
  return bytes;
}

}  // namespace olvex::content
