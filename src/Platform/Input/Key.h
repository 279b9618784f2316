#pragma once

#include <optional>
#include <string_view>

namespace olvex {

/// The keys that the game knows, by their place on the keyboard. The home row comes first, left to right.
enum class Key {
  A,
  S,
  D,
  F,
  G,
  H,
  J,
  K,
  L,
  Semicolon,
  Z,
  X,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Count
};

inline constexpr int kHomeRowKeys = 10;

/// By the enumerator's name in any case; ";" and "Enter" are understood too.
std::optional<Key> KeyByName(std::string_view name);

}  // namespace olvex
