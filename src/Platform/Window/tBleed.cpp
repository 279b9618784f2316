/*
 * Stretches an object into the letter-box bars. `Awake` notes the original rectangle and the
 * parents' offset once; `Spread` then works from those each time, so the growth never adds up and
 * follows a resized window.
 */
#include "Platform/Window/tBleed.h"

#include "Platform/Window/Screen.h"

namespace olvex {

Rect Bled(Rect home, Rect visible) {
  const auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
  // With `visible.x` at -160, a side at 0 moves to -160 and one at 20 stays.
  const float left = near(home.x, kCanvas.x) ? std::min(home.x, visible.x) : home.x;
  const float top = near(home.y, kCanvas.y) ? std::min(home.y, visible.y) : home.y;
  const float right = near(home.Right(), kCanvas.Right()) ? std::max(home.Right(), visible.Right()) : home.Right();
  const float bottom =
      near(home.Bottom(), kCanvas.Bottom()) ? std::max(home.Bottom(), visible.Bottom()) : home.Bottom();
  return {left, top, right - left, bottom - top};
}

void tBleed::Awake() {
  home_ = object().rect;
  // By the rectangles alone, so that a parent that is sliding in or out does not move the edges.
  for (const Object* parent = object().Parent(); parent != nullptr; parent = parent->Parent()) {
    offset_ += Vec2(parent->rect.x, parent->rect.y);
  }
  object().bleeds = true;
  Spread();
}

void tBleed::Spread() {
  const Rect visible = Screen::Exists() ? Screen::VisibleArea() : kCanvas;
  // Into canvas coordinates for the comparison, then back to the parent's.
  object().rect = Bled(home_.Moved(offset_.x, offset_.y), visible).Moved(-offset_.x, -offset_.y);
}

}  // namespace olvex
