#pragma once

#include "Platform/Core/Geometry.h"

namespace olvex {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame.
struct Touch {
  /// The lowest number that was free when the finger came down.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Canvas pixels from the top left.
  Vec2 position{0};
  /// A key stands for this finger. It touches lanes, never controls.
  bool fromKey = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace olvex
