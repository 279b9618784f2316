#pragma once

#include <array>
#include <cstddef>

namespace olvex {

/// One value for each member of an enumeration that counts from 0.
template <class Enum, class T, std::size_t Count>
struct EnumMap {
  std::array<T, Count> values{};

  constexpr T& operator[](Enum key) { return values.at(static_cast<std::size_t>(key)); }
  constexpr const T& operator[](Enum key) const { return values.at(static_cast<std::size_t>(key)); }
  bool operator==(const EnumMap&) const = default;
};

}  // namespace olvex
