/*
 * Turns touches into presses, drags and taps. A new touch becomes a `Press` that holds the topmost
 * control and the nearest enabled draggable at or above it in the scene tree. Once the finger has
 * travelled past the threshold, the pressed control is let go and the draggable follows the
 * finger; otherwise the lift may count as a tap. The wheel needs no press and goes to the
 * draggable under its position.
 */
#include "Platform/Controls/Pointer.h"

#include "Platform/Core/Fault.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Placement.h"

namespace olvex {
namespace {

constexpr float kDragThreshold = 16;
/// A pressed button shrinks a little, and a finger rolls as it lifts.
constexpr float kReleaseMargin = 16;

}  // namespace

Control* Pointer::ControlAt(Vec2 point) {
  Control* top = nullptr;
  int topOrder = std::numeric_limits<int>::min();
  VisitActive(Scene::Instance(), [&](const Placement& placement) {
    if (!placement.takesTouches || placement.order < topOrder || !placement.VisibleRect().Contains(point)) return;
    Control* control = placement.object->Get<Control>();
    // Passing over a disabled control lets the touch reach what is drawn beneath it.
    if (control == nullptr || !control->enabled) return;
    top = control;
    topOrder = placement.order;
  });
  return top;
}

Draggable* Pointer::DraggableOver(const Control* control) {
  for (const Object* object = control ? &control->object() : nullptr; object != nullptr; object = object->Parent()) {
    if (auto* draggable = object->Get<Draggable>(); draggable != nullptr && draggable->enabled) return draggable;
  }
  return nullptr;
}

void Pointer::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.fromKey) continue;
    if (touch.phase == TouchPhase::Began) Begin(touch);
    // Looked up after `Begin`, which adds no press over empty space or on a draggable that is
    // already held.
    const auto press =
        std::find_if(presses_.begin(), presses_.end(), [&](auto& it) { return it.fingerId == touch.fingerId; });
    if (press == presses_.end()) continue;
    Fault::Guard([&] {
      Move(*press, touch.position);
      if (touch.IsOver()) End(*press, touch);
    });
    if (touch.IsOver()) presses_.erase(press);
  }

  const Input::Wheel wheel = Input::Instance().WheelTurn();
  if (wheel.notches == 0) return;
  if (Draggable* list = DraggableOver(ControlAt(wheel.position))) Fault::Guard([&] { list->OnWheel(wheel.notches); });
}

void Pointer::Begin(const Touch& touch) {
  Control* control = ControlAt(touch.position);
  if (control == nullptr) return;
  Draggable* draggable = DraggableOver(control);
  const auto holdsIt = [&](const Press& press) { return press.draggable.Get() == draggable; };
  // One finger per draggable: a second one on the same list gets no press, so it cannot tap a cell
  // there either.
  if (draggable != nullptr && std::any_of(presses_.begin(), presses_.end(), holdsIt)) return;

  presses_.push_back({touch.fingerId, touch.position, touch.position, control, draggable});
  control->OnPress(true);
  if (draggable != nullptr) draggable->OnGrab();
}

void Pointer::Move(Press& press, Vec2 position) {
  if (!press.draggable) return;
  if (!press.dragging && glm::distance(position, press.start) > kDragThreshold) {
    press.dragging = true;
    if (press.pressed) press.pressed->OnPress(false);
  }
  // `last` is still the starting point at the first drag step, so that step includes the distance
  // covered below the threshold.
  if (press.dragging) press.draggable->OnDrag(position - std::exchange(press.last, position));
}

void Pointer::End(const Press& press, const Touch& touch) {
  if (press.draggable) press.draggable->OnRelease();
  if (press.dragging || !press.pressed) return;
  Control& control = *press.pressed;
  // Comes before the checks, so that a cancelled touch releases the control too.
  control.OnPress(false);
  if (touch.phase != TouchPhase::Ended || !control.object().IsActive()) return;

  // A cover that appeared during the press, such as another finger's window, takes the tap away.
  const Rect rect = PlacementOf(control.object()).VisibleRect();
  if (!rect.Inset(-kReleaseMargin).Contains(touch.position) || rect.IsEmpty()) return;
  // The cover test needs a point inside the control, so the finger is moved to the nearest one, a
  // pixel in from the edge. For a control from x 100 to 200, a lift at 210 is tested at 199.
  const Rect core = rect.Inset(std::min(1.0f, std::min(rect.w, rect.h) / 2));
  const Vec2 nearest = glm::clamp(touch.position, Vec2(core.x, core.y), Vec2(core.Right(), core.Bottom()));
  if (ControlAt(nearest) == &control) control.OnTap();
}

}  // namespace olvex
