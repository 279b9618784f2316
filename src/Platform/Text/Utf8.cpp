/*
 * Steps through UTF-8 one code point at a time with ICU's macros; `Decode` and `Encode` just
 * repeat `Take` and `Append`.
 */
#include "Platform/Text/Utf8.h"

#include <array>

#include <unicode/utf8.h>

namespace olvex::Utf8 {

char32_t Take(std::string_view& text) {
  std::int32_t taken = 0;
  UChar32 character = 0;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // Moves `taken` past at least one byte even when the bytes are malformed, which is what lets the
  // loop in `Decode` end.
  U8_NEXT_OR_FFFD(bytes, taken, static_cast<std::int32_t>(text.size()), character);
  text.remove_prefix(taken);
  return character;
}

void Append(std::string& text, char32_t character) {
  std::array<char, U8_MAX_LENGTH> bytes;
  size_t length = 0;
  // The macro checks nothing, so `character` has to be a valid code point.
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes.data(), length);
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) Append(bytes, character);
  return bytes;
}

}  // namespace olvex::Utf8
