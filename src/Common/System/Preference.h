#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Device/Preferences.h"

namespace olvex {

/// Reads one key of the device's preferences when called. `T` is int, float, bool or `std::string_view`.
template <class T>
struct PreferenceLoader {
  std::string_view key;
  T fallback{};

  auto operator()() const {
    if constexpr (std::is_same_v<T, bool>) {
      return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
    } else if constexpr (std::is_same_v<T, int>) {
      return Preferences::GetInt(key, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
      return Preferences::GetFloat(key, fallback);
    } else {
      return std::string(Preferences::GetString(key, fallback));
    }
  }
};

/// Writes the key that a loader reads.
template <class T>
struct PreferenceSaver {
  constexpr explicit PreferenceSaver(PreferenceLoader<T> loader) : key(loader.key) {}

  void operator()(T value) const {
    if constexpr (std::is_integral_v<T>) {
      Preferences::SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
      Preferences::SetFloat(key, value);
    } else {
      Preferences::SetString(key, value);
    }
  }

  std::string_view key;
};

/// A stored setting moved by one step. Summed floats stray from the round values, and would stop one step short of a
/// range's end, so a float setting keeps to hundredths.
template <class T>
T SteppedSetting(T value, T step) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::round((value + step) * 100) / 100;
  } else {
    return value + step;
  }
}

}  // namespace olvex
