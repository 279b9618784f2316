/*
 * Looks up a key by its name through a table in the enumeration's order.
 */
#include "Platform/Input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace olvex {

std::optional<Key> KeyByName(std::string_view name) {
  // The index found here is cast to `Key`, so the names must stand in the order of the
  // enumerators: "semicolon" at 9 gives `Key::Semicolon`.
  constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames{
      "a",     "s",      "d",      "f",   "g",         "h",      "j",    "k",     "l",  "semicolon", "z",    "x",
      "space", "return", "escape", "tab", "backspace", "delete", "left", "right", "up", "down",      "home", "end"};
  std::string lower(name);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (lower == ";") return Key::Semicolon;
  if (lower == "enter") return Key::Return;
  const auto found = std::find(kNames.begin(), kNames.end(), lower);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Key>(found - kNames.begin());
}

}  // namespace olvex
