/*
 * Builds and reads the names of chart data files: a two-letter layer code, four hex digits for the
 * variant and four decimal digits for the song. Code NT, variant E9 and song 12 give
 * NT00E90012.zv, and reading that text returns the same three values.
 */
#include "Common/File/DataFileName.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

#include <fmt/format.h>

#include "Common/System/Parse.h"

namespace olvex {

namespace {

// The position of a code is its DataFileType value, so the order has to match the enum.
constexpr std::array<std::string_view, 9> kCodes{"SG", "JA", "BA", "NT", "NP", "NW", "DP", "DW", "BP"};

int FirstCodePoint(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const int length = std::countl_one(lead);
  int code = lead & (0x7F >> length);
  // For the bytes C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is E9. An ASCII character skips the
  // loop.
  for (int i = 1; i < std::min(length, 4) && i < std::ssize(utf8); ++i) code = code << 6 | (utf8[i] & 0x3F);
  return code;
}

bool IsNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' || c == '-';
}

std::optional<int> ParseHex(std::string_view digits) {
  unsigned value = 0;
  const char* const end = digits.data() + digits.size();
  // Stopping before the end rejects text such as 00G1 instead of reading it as 0.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

DataFileName DataFileName::OfChart(DataFileType layer, int songId, std::string_view difficulty) {
  return {layer, layer == DataFileType::BP ? 0 : FirstCodePoint(difficulty), songId};
}

std::optional<DataFileName> DataFileName::AnalysisSongDataFileName(std::string_view name) {
  // Ten characters cover the three parts, so the substr calls below stay in range.
  if (name.size() < 10 || !std::ranges::all_of(name, IsNameCharacter)) return std::nullopt;
  const auto code = std::ranges::find(kCodes, name.substr(0, 2));
  if (code == kCodes.end()) return std::nullopt;

  const auto type = static_cast<DataFileType>(code - kCodes.begin());
  // For SG and BP the four variant characters are not parsed, and the variant is 0.
  const auto variant = type == DataFileType::SG || type == DataFileType::BP ? 0 : ParseHex(name.substr(2, 4));
  const auto songId = ParseInt(name.substr(6, 4));
  if (!variant || !songId) return std::nullopt;
  return DataFileName{type, *variant, *songId};
}

std::string DataFileName::Text() const {
  return fmt::format("{}{:04X}{:04}.zv", kCodes[static_cast<int>(type)], variant, songId);
}

}  // namespace olvex
