/*
 * Finds where an object appears by climbing to its root and then applying `Child` at each step
 * back down.
 */
#include "Platform/Scene/Placement.h"

namespace olvex {

Placement Placement::Child(Object& child) const {
  Placement placed{&child,
                   matrix * child.LocalMatrix(),
                   clip,
                   alpha * child.alpha,
                   child.order.value_or(order),
                   takesTouches && child.takesTouches};
  if (child.bleeds) placed.clip = kPastCanvas;
  // This follows `bleeds` because `VisibleRect` intersects with the clip set so far: an object
  // with both flags is cut to its own rectangle, even past the canvas.
  if (child.clips) placed.clip = placed.VisibleRect();
  return placed;
}

Rect Placement::ScreenRect() const {
  const glm::mat4 area = object->AreaMatrix(matrix);
  const Vec2 size = object->rect.Size();
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(size.x, 0), size, Vec2(0, size.y)}) {
    const glm::vec4 projected = area * glm::vec4(corner, 0, 1);
    // The floor on w avoids a division by zero, or a flipped sign, for corners level with or
    // behind the camera.
    const Vec2 point = Vec2(projected) / std::max(projected.w, 1e-3f);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Placement PlacementOf(Object& object) {
  if (object.Parent() != nullptr) return PlacementOf(*object.Parent()).Child(object);
  Placement above;
  if (object.IsInWorld()) {
    above.matrix = Scene::Instance().MainCamera().WorldToCanvas();
    // The camera sees past the canvas into the bars.
    above.clip = kPastCanvas;
  }
  return above.Child(object);
}

}  // namespace olvex
