#pragma once

#include "Platform/Scene/Scene.h"

namespace olvex {

/// The clip of what is drawn past the canvas, into the bars beside it: wider than any window.
inline constexpr Rect kPastCanvas = kCanvas.Inset(-kCanvas.w, -kCanvas.h);

/// Where and how an object appears on the screen, once all its parents have had their say.
struct Placement {
  Object* object = nullptr;
  /// From the object's own space to (x, y, _, w), where x / w and y / w are canvas pixels.
  glm::mat4 matrix{1};
  Rect clip = kCanvas;
  float alpha = 1;
  int order = 0;
  bool takesTouches = true;

  Placement Child(Object& child) const;
  /// The canvas rectangle around the object's area, and what clipping leaves of it.
  Rect ScreenRect() const;
  Rect VisibleRect() const { return ScreenRect().Intersect(clip); }
};

Placement PlacementOf(Object& object);

/// Calls `visit(placement)` for `placement`'s object and every active object under it, in tree order.
template <class Visit>
void VisitActive(const Placement& placement, Visit&& visit) {
  visit(placement);
  for (const auto& child : placement.object->Children()) {
    if (child->IsActiveSelf()) VisitActive(placement.Child(*child), visit);
  }
}

template <class Visit>
void VisitActive(Scene& scene, Visit&& visit) {
  for (Object* root : scene.Roots()) VisitActive(PlacementOf(*root), visit);
}

}  // namespace olvex
