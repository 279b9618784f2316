/*
 * Turns a frame's touches into at most one tapped object, by adding up how long each finger has
 * moved and testing for a collider when it lifts.
 */
#include "Common/System/TapRecogniser.h"

#include "Platform/Controls/Pointer.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Collider.h"

namespace olvex {
namespace {

Object* UncoveredAt(Vec2 point) {
  std::array<RaycastHit, 1> nearest;
  if (Raycast(point, nearest).empty()) return nullptr;
  const Control* top = Pointer::ControlAt(point);
  // A control on the hit object itself does not count as covering it.
  return top == nullptr || &top->object() == nearest[0].object ? nearest[0].object : nullptr;
}

}  // namespace

Object* TapRecogniser::Poll() {
  Object* tapped = nullptr;
  for (const Touch& touch : Input::Touches()) {
    // `touchTime_` has ten slots, so finger ids from 10 up are skipped.
    if (touch.fromKey || touch.fingerId >= std::ssize(touchTime_)) continue;
    float& moved = touchTime_[touch.fingerId];
    if (touch.phase == TouchPhase::Began) moved = 0;
    if (touch.phase == TouchPhase::Moved) moved += Time::Delta();
    // The first tap found wins; later ones in the same frame are dropped.
    if (touch.phase == TouchPhase::Ended && moved <= longestMove_ && !tapped) tapped = UncoveredAt(touch.position);
  }
  return tapped;
}

}  // namespace olvex
