#pragma once

#include <cmath>
#include <type_traits>

#include "Common/System/Preference.h"

namespace olvex {

/// Adds `step` to a stored setting, unless that would leave the range. True when it did.
template <class T>
bool StepSetting(PreferenceLoader<T> setting, T step, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  T value = setting() + step;
  // Summed floats stray from the round values, and would stop one step short of the range's ends.
  if constexpr (std::is_floating_point_v<T>) value = std::round(value * 100) / 100;
  if (value < min || value > max) return false;
  PreferenceSaver<T>{setting}(value);
  return true;
}

inline void ToggleSetting(PreferenceLoader<bool> setting) { PreferenceSaver<bool>{setting}(!setting()); }

}  // namespace olvex
