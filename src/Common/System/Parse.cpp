/*
 * Converts text to numbers, flags and pieces without throwing: a failed parse is an empty
 * optional. The number parsers share one template that trims, then demands that the rest is a
 * number to its last character.
 */
#include "Common/System/Parse.h"

#include <charconv>
#include <cmath>

#include "Platform/Text/Unicode.h"

namespace olvex {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  // For " 12 " the first index is 1 and the last 2, so the length is 2.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` accepts a minus but no plus, so "+5" loses its sign here. "+-5" keeps its plus
  // and fails, instead of passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12a" stops before the end, while empty or out-of-range text sets an error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  // `from_chars` also reads "inf" and "nan", which are turned away here.
  const auto value = ParseNumber<float>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Unicode::ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a", "" and "b"; empty text gives one empty piece. The pieces are views, so the
  // caller's text must outlive them.
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace olvex
