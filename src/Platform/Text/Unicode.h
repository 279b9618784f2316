#pragma once

#include <string>
#include <string_view>

/// Operations on UTF-8 text.
namespace olvex::Unicode {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Any bytes read as text: a leading byte-order mark is dropped and each maximal malformed sequence becomes U+FFFD.
std::string FromBytes(std::string_view bytes);

/// Normalisation form C.
std::string Nfc(std::string_view text);
std::string ToLower(std::string_view text);

/// Whether `part` occurs in `text`, whatever the letter case, width or composition of either.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Negative, zero or positive as `a` sorts before, with or after `b` in the device's locale.
int Collate(std::string_view a, std::string_view b);

/// The number of code points.
int Length(std::string_view text);

}  // namespace olvex::Unicode
