/*
 * Answers what can be seen and tapped at this moment. VisibleObjects walks the active tree, and
 * the searches by name and by text filter its result, so each call looks at the whole scene
 * afresh. Reachability is asked of the pointer code itself, at the middle of the visible part of
 * an object.
 */
#include "drive/Sight.h"

#include "Platform/Controls/Pointer.h"
#include "Platform/Scene/Collider.h"
#include "Platform/Text/Text.h"

namespace olvex::drive {
namespace {

bool IsVisible(const Placement& placement) { return placement.alpha > 0 && !placement.VisibleRect().IsEmpty(); }

bool IsWithin(const Object* object, const Object* ancestor) {
  while (object != nullptr && object != ancestor) object = object->Parent();
  return object != nullptr;
}

bool HasName(const Object& object, std::string_view name) {
  // The added slashes make only whole path parts match: "LoadingBg/TapBlocker" finds
  // "Canvas/LoadingBg/TapBlocker", but "Bg/TapBlocker" does not. The test on the object's own name
  // comes first and spares building most paths.
  return object.name == name ||
         (name.ends_with(object.name) && ("/" + object.Path()).ends_with("/" + std::string(name)));
}

}  // namespace

std::vector<Placement> VisibleObjects() {
  std::vector<Placement> visible;
  VisitActive(Scene::Instance(), [&](const Placement& placement) {
    if (placement.object->Parent() != nullptr && IsVisible(placement)) visible.push_back(placement);
  });
  return visible;
}

bool IsControl(const Object& object) {
  const auto* control = object.Get<Control>();
  return (control != nullptr && control->IsTappable()) || object.Get<Collider>() != nullptr;
}

bool IsReachable(const Placement& placement) {
  const Control* top = Pointer::ControlAt(placement.VisibleRect().Centre());
  // Where no control lies under the point, only an object with a collider counts as reachable.
  if (top == nullptr) return placement.object->Get<Collider>() != nullptr;
  // Either may contain the other: a label inside a button passes, and so does a panel around one,
  // but two siblings do not.
  return top->IsTappable() &&
         (IsWithin(placement.object, &top->object()) || IsWithin(&top->object(), placement.object));
}

std::optional<Placement> FindVisible(std::string_view name) {
  std::optional<Placement> first;
  for (const Placement& placement : VisibleObjects()) {
    if (!HasName(*placement.object, name)) continue;
    if (IsReachable(placement)) return placement;
    // The first match is kept in case none can be reached, so callers must still ask IsReachable
    // before they rely on a tap.
    if (!first) first = placement;
  }
  return first;
}

bool IsTextShown(std::string_view text) {
  const std::vector<Placement> visible = VisibleObjects();
  return std::any_of(visible.begin(), visible.end(), [&](const Placement& placement) {
    Text* label = placement.object->Get<Text>();
    return label != nullptr && label->enabled && label->color.a > 0 &&
           label->ShownText().find(text) != std::string::npos;
  });
}

}  // namespace olvex::drive
