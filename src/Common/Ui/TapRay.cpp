#include "Common/Ui/TapRay.h"

#include "Platform/Controls/Pointer.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Collider.h"

namespace olvex {
namespace {

/// A control drawn over a hit area, such as a window, keeps the ray from it.
Object* HitAreaAt(Vec2 point) {
  const Control* top = Pointer::ControlAt(point);
  std::array<RaycastHit, 8> buffer;
  for (const RaycastHit& hit : Raycast(point, buffer)) {
    if (top == nullptr || &top->object() == hit.object) return hit.object;
  }
  return nullptr;
}

}  // namespace

void TapRay::Poll(const std::function<void(Object&)>& onTap) {
  for (const Touch& touch : Input::Touches()) {
    if (touch.fromKey || touch.fingerId >= std::ssize(fingers_)) continue;
    Finger& finger = fingers_[touch.fingerId];
    if (touch.phase == TouchPhase::Began) finger = {.pressed = HitAreaAt(touch.position)};
    if (touch.phase == TouchPhase::Moved) finger.touchTime += Time::Delta();
    if (touch.phase != TouchPhase::Ended || finger.touchTime > longestMove_) continue;
    // Otherwise the tap that opens a window would also land on whatever that window puts under the finger.
    if (finger.pressed && finger.pressed.Get() == HitAreaAt(touch.position)) onTap(*finger.pressed);
  }
}

Object& ui::HitArea(Button& button) { return button.object().Add<Collider>().object(); }

ui::StepperRow ui::HitAreas(StepperRow row, const std::string& prefix) {
  HitArea(row.down).name.insert(0, prefix);
  HitArea(row.up).name.insert(0, prefix);
  return row;
}

}  // namespace olvex
