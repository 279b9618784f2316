#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace olvex {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A rectangle whose y runs downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  constexpr float Right() const { return x + w; }
  constexpr float Bottom() const { return y + h; }
  constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
  Vec2 Size() const { return {w, h}; }
  Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  bool Contains(Vec2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }

  constexpr Rect Inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  constexpr Rect Inset(float margin) const { return Inset(margin, margin); }
  constexpr Rect Moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
  /// A rectangle of the given size on the middle of this one.
  constexpr Rect Centred(float width, float height) const { return Inset((w - width) / 2, (h - height) / 2); }
  constexpr Rect Intersect(Rect other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
  }
  /// One of `count` equal columns, or rows, that lie `gap` apart.
  constexpr Rect Column(int index, int count, float gap = 0) const {
    return {x + index * (w + gap) / count, y, (w + gap) / count - gap, h};
  }
  constexpr Rect Row(int index, int count, float gap = 0) const {
    return {x, y + index * (h + gap) / count, w, (h + gap) / count - gap};
  }
};

/// Every screen is laid out on this canvas, whatever the window's size, and touches are reported on it.
inline constexpr Rect kCanvas{0, 0, 1920, 1080};

}  // namespace olvex
