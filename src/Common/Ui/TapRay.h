#pragma once

#include <array>
#include <functional>

#include "Common/Ui/Inputs.h"

namespace olvex {

/// Finds the taps on a screen's named hit areas. A finger may rest on one for any time, but move only briefly.
class TapRay {
 public:
  explicit TapRay(float longestMove) : longestMove_(longestMove) {}

  /// Once a frame: calls `onTap` with each hit area that was tapped.
  void Poll(const std::function<void(Object&)>& onTap);

 private:
  struct Finger {
    float touchTime = 0;
    Ref<Object> pressed;
  };

  float longestMove_;
  /// Further fingers are ignored.
  std::array<Finger, 10> fingers_;
};

namespace ui {
/// Makes a button a hit area.
Object& HitArea(Button& button);
/// Makes a stepper's buttons the hit areas `prefix` + "Down" and `prefix` + "Up".
StepperRow HitAreas(StepperRow row, const std::string& prefix = {});
}  // namespace ui

}  // namespace olvex
