#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Object.h"

namespace olvex {

/// `home` with each side that lies on an edge of the canvas pushed out to the same edge of `visible`.
Rect Bled(Rect home, Rect visible);

/// Carries its object past the canvas into the bars that letter-boxing leaves, so that a background, a veil or a band
/// along an edge goes on to the window's edge. Its rectangle grows, so the object should hold no children.
class tBleed : public Component {
 private:
  void Awake() override;
  void OnEnable() override { Spread(); }
  void Update() override { Spread(); }
  void Spread();

  Rect home_;
  /// Where the parent's corner lies on the canvas.
  Vec2 offset_{0};
};

}  // namespace olvex
