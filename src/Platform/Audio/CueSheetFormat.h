#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace olvex {

/// One named sound of a cue sheet.
struct CueData {
  std::string name;
  /// A whole Ogg Vorbis stream, mono or stereo.
  std::string ogg;
  /// In sample frames. On reaching `loopEnd` the sound goes on from `loopStart`; a `loopEnd` of 0 plays it once.
  std::uint32_t loopStart = 0;
  std::uint32_t loopEnd = 0;

  bool operator==(const CueData&) const = default;
};

/// The bytes of an ".acb" file: "OLVXCUE1", the number of cues, then each cue's name, loop start, loop end and stream.
/// Numbers are 32 bits, little-endian; a name or stream is its length followed by its bytes.
std::string EncodeCueSheet(std::span<const CueData> cues);

/// Nothing for bytes that are not a whole cue sheet.
std::optional<std::vector<CueData>> DecodeCueSheet(std::string_view bytes);

}  // namespace olvex
