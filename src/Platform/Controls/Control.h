#pragma once

#include "Platform/Scene/Object.h"

namespace olvex {

/// Takes the touches that land on its object's area, so that nothing drawn behind it gets them.
/// Pictures and texts by themselves let touches through.
class Control : public Component {
 public:
  /// Whether a tap here does anything.
  virtual bool IsTappable() const { return false; }

 private:
  friend class Pointer;
  virtual void OnPress(bool /*down*/) {}
  /// The finger lifted on the object without having dragged.
  virtual void OnTap() {}
};

/// A control that only swallows touches.
class Blocker final : public Control {};

/// A control that takes over a finger that drags, and the wheel, from the controls under it.
class Draggable : public Control {
 private:
  friend class Pointer;
  /// A finger has come down on it or on something under it.
  virtual void OnGrab() = 0;
  virtual void OnDrag(Vec2 pixels) = 0;
  virtual void OnRelease() = 0;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace olvex
