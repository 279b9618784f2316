#pragma once

#include <type_traits>

#include "Common/System/Preference.h"

namespace olvex {

/// Adds `step` to a stored setting, unless that would leave the range. True when it did.
template <class T>
bool StepSetting(PreferenceLoader<T> setting, T step, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  const T value = SteppedSetting(setting(), step);
  if (value < min || value > max) return false;
  PreferenceSaver<T>{setting}(value);
  return true;
}

inline void ToggleSetting(PreferenceLoader<bool> setting) { PreferenceSaver<bool>{setting}(!setting()); }

}  // namespace olvex
