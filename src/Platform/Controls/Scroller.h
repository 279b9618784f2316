#pragma once

#include <functional>
#include <optional>

#include "Platform/Controls/Control.h"
#include "Platform/Core/Ease.h"

namespace olvex {

/// A position from 0 to an end that the player drags and flings: it glides, springs back from its ends and can snap.
class Scroller : public Draggable {
 public:
  struct Options {
    bool horizontal = false;
    /// How far a finger travels to move the position by 1.
    float pixelsPerUnit = 1;
    /// It comes to rest on whole numbers.
    bool snaps = false;
  };

  explicit Scroller(Options options) : options_(options) {}

  std::function<void()> onMoved;
  /// The whole number that it is settling on, or has jumped to.
  std::function<void(int)> onSnapped;

  float Position() const { return position_; }
  float End() const { return end_; }
  void SetEnd(float end);

  void JumpTo(float position);
  void ScrollTo(float position, float seconds, Ease::Curve curve = Ease::OutCubic);

 private:
  struct Glide {
    float from;
    float to;
    float seconds;
    Ease::Curve curve;
    float elapsed = 0;
  };

  void OnGrab() override;
  void OnDrag(Vec2 pixels) override;
  void OnRelease() override;
  void OnWheel(float notches) override;
  void Update() override;
  void SettleOn(float position, float seconds);
  void MoveTo(float position);
  float Within(float position) const { return std::clamp(position, 0.0f, end_); }

  Options options_;
  float position_ = 0;
  float end_ = 0;
  /// Units a second.
  float velocity_ = 0;
  float wheelRest_ = 0;
  bool held_ = false;
  std::optional<Glide> glide_;
};

}  // namespace olvex
