/*
 * Keeps a button's tap listeners, its dimming while it is not interactable, and a shrink that
 * comes at once on a press and eases off after it.
 */
#include "Platform/Controls/Button.h"

namespace olvex {

Button& Button::OnTap(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
  return *this;
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  object().alpha = interactable ? 1 : 0.4f;
}

void Button::OnTap() {
  if (!interactable_) return;
  // On a copy: a listener may change the listeners.
  for (const auto& listener : std::vector(listeners_)) listener();
}

void Button::Update() {
  constexpr float kReleaseSeconds = 0.12f;
  // The frame in which `depth_` reaches 0 still writes scale 1.
  if ((!pressed_ && depth_ == 0) || pressedScale == 1) return;
  depth_ = pressed_ ? 1 : std::max(depth_ - Time::Delta() / kReleaseSeconds, 0.0f);
  object().scale = Vec3(glm::mix(1.0f, pressedScale, depth_));
}

}  // namespace olvex
