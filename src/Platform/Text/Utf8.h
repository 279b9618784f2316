#pragma once

#include <string>
#include <string_view>

namespace olvex::Utf8 {

/// Takes the first character off `text`, which must not be empty. A malformed one becomes U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace olvex::Utf8
