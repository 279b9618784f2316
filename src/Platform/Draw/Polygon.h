#pragma once

#include <array>
#include <span>

#include "Platform/Core/Geometry.h"

namespace olvex {

/// A corner of something drawn. Its place is (x, y, w), where x / w and y / w are canvas pixels: in this form straight
/// cuts keep the perspective of textures.
struct Corner {
  Vec3 place;
  Vec2 uv;
  /// Multiplied by its opacity.
  glm::vec4 color;
};

/// The half of the screen where `dot(edge, place)` is not negative.
using Edge = Vec3;

/// The edge through two places that has `inside` on its kept side.
inline Edge EdgeThrough(Vec3 a, Vec3 b, Vec3 inside) {
  const Edge edge = glm::cross(a, b);
  return glm::dot(edge, inside) < 0 ? -edge : edge;
}

/// A convex polygon that can be cut without allocating.
class Polygon {
 public:
  void Add(const Corner& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  }
  std::span<const Corner> Corners() const { return {corners_.data(), count_}; }
  bool IsEmpty() const { return count_ < 3; }

  /// Cuts away what lies beyond `edge`.
  void Keep(Edge edge);

 private:
  std::array<Corner, 48> corners_;
  size_t count_ = 0;
};

}  // namespace olvex
