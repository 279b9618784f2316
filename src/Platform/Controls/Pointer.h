#pragma once

#include <vector>

#include "Platform/Controls/Control.h"
#include "Platform/Input/Touch.h"

namespace olvex {

/// Hands each touch to the topmost control under it and tells taps from drags.
class Pointer {
 public:
  Pointer() { presses_.reserve(32); }

  void Update();

  /// The control that a finger coming down there would reach.
  static Control* ControlAt(Vec2 point);

 private:
  struct Press {
    int fingerId;
    Vec2 start;
    Vec2 last;
    Ref<Control> pressed;
    Ref<Draggable> draggable;
    bool dragging = false;
  };

  void Begin(const Touch& touch);
  static void Move(Press& press, Vec2 position);
  static void End(const Press& press, const Touch& touch);
  static Draggable* DraggableOver(const Control* control);

  std::vector<Press> presses_;
};

}  // namespace olvex
