/*
 * Converts between canvas pixels and world points through a focal length in pixels: a canvas 600
 * high at 60 degrees gives 300 / 0.577, about 520.
 */
#include "Platform/Scene/Camera.h"

#include "Platform/Scene/Object.h"

namespace olvex {

float Camera::FocalLength() const { return kCanvas.h / 2 / std::tan(glm::radians(fieldOfView) / 2); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = object().WorldPosition();
  return {origin, glm::normalize(ScreenToWorldPoint(point, 1) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float depth) const {
  const Vec2 offset = (point - kCanvas.Centre()) * (depth / FocalLength());
  return object().WorldMatrix() * glm::vec4(offset.x, -offset.y, depth, 1);
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
  const glm::vec4 projected = WorldToCanvas() * glm::vec4(point, 1);
  return Vec2(projected) / projected.w;
}

glm::mat4 Camera::WorldToCanvas() const {
  const float focal = FocalLength();
  // Written in columns. The third puts the depth into w, so that dividing by w also brings in the
  // canvas centre; y is negated because canvas y grows downwards.
  const glm::mat4 projection{{focal, 0, 0, 0}, {0, -focal, 0, 0}, {kCanvas.w / 2, kCanvas.h / 2, 0, 1}, {0, 0, 0, 0}};
  return projection * glm::inverse(object().WorldMatrix());
}

}  // namespace olvex
