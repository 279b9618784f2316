/*
 * Writes and reads cue sheets with matching `Put` and `Take` pairs, which must visit the fields in
 * the same order. Decoding eats its view from the front and gives up at the first field that does
 * not fit.
 */
#include "Platform/Audio/CueSheetFormat.h"

namespace olvex {
namespace {

constexpr std::string_view kMagic = "OLVXCUE1";

void Put(std::string& out, std::size_t number) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(number >> shift);
}

void Put(std::string& out, std::string_view bytes) {
  Put(out, bytes.size());
  out += bytes;
}

bool Take(std::string_view& in, std::uint32_t& number) {
  if (in.size() < 4) return false;
  number = 0;
  // Starts from the highest byte, so 2, 1, 0, 0 gives 258. The unsigned cast keeps bytes above 127
  // from turning negative.
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(in[i]);
  in.remove_prefix(4);
  return true;
}

bool Take(std::string_view& in, std::string& bytes) {
  std::uint32_t size = 0;
  if (!Take(in, size) || size > in.size()) return false;
  bytes = in.substr(0, size);
  in.remove_prefix(size);
  return true;
}

}  // namespace

std::string EncodeCueSheet(std::span<const CueData> cues) {
  std::string out(kMagic);
  Put(out, cues.size());
  for (const CueData& cue : cues) {
    Put(out, cue.name);
    Put(out, cue.loopStart);
    Put(out, cue.loopEnd);
    Put(out, cue.ogg);
  }
  return out;
}

std::optional<std::vector<CueData>> DecodeCueSheet(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  std::uint32_t count = 0;
  if (!Take(bytes, count)) return std::nullopt;

  std::vector<CueData> cues;
  // The list grows as cues are read, so a huge count in damaged bytes fails when the bytes run out
  // instead of reserving memory.
  while (cues.size() < count) {
    CueData& cue = cues.emplace_back();
    const bool whole =
        Take(bytes, cue.name) && Take(bytes, cue.loopStart) && Take(bytes, cue.loopEnd) && Take(bytes, cue.ogg);
    if (!whole || (cue.loopEnd != 0 && cue.loopStart >= cue.loopEnd)) return std::nullopt;
  }
  if (!bytes.empty()) return std::nullopt;
  return cues;
}

}  // namespace olvex
