/*
 * Holds one scroll position, moved directly by a finger or over time by a glide that `Update`
 * advances. Releases and wheel turns go through `SettleOn`, which picks the resting place before
 * the motion starts and, when snapping, reports it then and not on arrival. Moves are announced
 * through `onMoved`.
 */
#include "Platform/Controls/Scroller.h"

namespace olvex {
namespace {

/// A fling carries as far as this long at its first speed, and takes three times as long to die down.
constexpr float kFlingSeconds = 0.28f;
constexpr float kSettleSeconds = 0.25f;
constexpr float kPixelsPerNotch = 140;

}  // namespace

void Scroller::SetEnd(float end) {
  end_ = std::max(end, 0.0f);
  if (glide_) glide_->to = Within(glide_->to);
  // Makes no `onMoved` call; `RecyclingList::SetCount` redraws right after.
  if (!held_) position_ = Within(position_);
}

void Scroller::JumpTo(float position) {
  glide_.reset();
  MoveTo(Within(position));
  if (options_.snaps && onSnapped) onSnapped(static_cast<int>(std::lround(position_)));
}

void Scroller::ScrollTo(float position, float seconds, Ease::Curve curve) {
  if (seconds <= 0) return JumpTo(position);
  glide_ = Glide{position_, Within(position), seconds, curve};
}

void Scroller::OnGrab() {
  // A finger stops a free list. A snapping one has chosen its row already, and goes on to it unless dragged.
  if (!options_.snaps && position_ == Within(position_)) glide_.reset();
  velocity_ = 0;
}

void Scroller::OnDrag(Vec2 pixels) {
  constexpr float kGivePixels = 60;
  constexpr float kSmoothingSeconds = 0.05f;
  held_ = true;
  glide_.reset();
  float step = -(options_.horizontal ? pixels.x : pixels.y) / options_.pixelsPerUnit;
  const float seconds = std::max(Time::Delta(), 1e-3f);
  // Smooths the speed over several frames: at 60 frames a second, each closes a third of the gap
  // to the newest reading.
  velocity_ += (step / seconds - velocity_) * std::min(seconds / kSmoothingSeconds, 1.0f);

  const float beyond = position_ + step - Within(position_ + step);
  // Only movement further outwards is resisted; the part of the step within the range counts in
  // full. With one pixel per unit, a 30 pixel pull from the very end moves 20.
  if (beyond * step > 0) {
    const float inside = std::max(std::abs(step) - std::abs(beyond), 0.0f);
    const float stretch = (std::abs(step) - inside) / (1 + std::abs(beyond) * options_.pixelsPerUnit / kGivePixels);
    step = std::copysign(inside + stretch, step);
  }
  MoveTo(position_ + step);
}

void Scroller::OnRelease() {
  constexpr float kFastestPixels = 9000;
  // Without a drag there is nothing to settle, and a glide still under way goes on.
  if (!std::exchange(held_, false)) return;
  const float fastest = kFastestPixels / options_.pixelsPerUnit;
  const float speed = std::clamp(velocity_, -fastest, fastest);
  const float distance = Within(position_ + speed * kFlingSeconds) - position_;
  // A curve that starts at slope 3 leaves at the finger's own speed over this time. Zero speed, or
  // a return from beyond the end, takes the shortest time instead.
  const float seconds = distance * speed > 0 ? 3 * distance / speed : 0;
  SettleOn(position_ + distance, std::max(seconds, kSettleSeconds));
}

void Scroller::OnWheel(float notches) {
  if (held_) return;
  // Counts from the glide's target, so that quick turns add up.
  const float from = glide_ ? glide_->to : position_;
  if (!options_.snaps) return SettleOn(from + notches * kPixelsPerNotch / options_.pixelsPerUnit, kSettleSeconds);
  // Part notches are saved up: three of 0.4 move one row and leave 0.2.
  wheelRest_ += notches;
  const float rows = std::trunc(wheelRest_);
  wheelRest_ -= rows;
  if (rows != 0) SettleOn(from + rows, kSettleSeconds);
}

void Scroller::SettleOn(float position, float seconds) {
  const float rest = Within(options_.snaps ? std::round(position) : position);
  ScrollTo(rest, seconds);
  if (options_.snaps && onSnapped) onSnapped(static_cast<int>(rest));
}

void Scroller::Update() {
  if (!glide_) return;
  glide_->elapsed += Time::Delta();
  const Glide glide = *glide_;
  const bool arrived = glide.elapsed >= glide.seconds;
  // Cleared before `MoveTo`, so that a glide started from `onMoved` is not wiped.
  if (arrived) glide_.reset();
  MoveTo(arrived ? glide.to : glm::mix(glide.from, glide.to, glide.curve(glide.elapsed / glide.seconds)));
}

void Scroller::MoveTo(float position) {
  position_ = position;
  if (onMoved) onMoved();
}

}  // namespace olvex
