#pragma once

#include <array>

#include "Platform/Scene/Object.h"

namespace olvex {

/// Finds taps on colliders, for the screens that act by the name of what was hit.
class TapRecogniser {
 public:
  /// A finger that has moved for longer than `longestMove` seconds does not tap.
  explicit TapRecogniser(float longestMove) : longestMove_(longestMove) { touchTime_.fill(kNeverBegan); }

  /// Once a frame: the object that was tapped in it, unless a window or another control lies over it.
  Object* Poll();

 private:
  static constexpr float kNeverBegan = 2;

  float longestMove_;
  /// By finger: how long its touch has been moving.
  std::array<float, 10> touchTime_;
};

}  // namespace olvex
