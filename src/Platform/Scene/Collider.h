#pragma once

#include <span>

#include "Platform/Scene/Object.h"

namespace olvex {

/// Makes its object's area something that a ray can meet.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
};

struct RaycastHit {
  Object* object = nullptr;
  /// From the camera; 0 for an object on the canvas.
  float distance = 0;
};

/// Casts the camera's ray through `screenPoint` and returns as many hits as `buffer` holds, nearest first. Colliders on
/// the canvas come before the world's, the newest first; world colliders equally far keep the order of their making.
std::span<RaycastHit> Raycast(Vec2 screenPoint, std::span<RaycastHit> buffer);

}  // namespace olvex
