#pragma once

#include "Platform/Draw/Graphic.h"

namespace olvex {

/// Makes a graphic blink: its opacity swings between a floor and 1.
class Flash : public Component {
 protected:
  Flash(Graphic& image, float floor, float rate) : image_(image), floor_(floor), alpha_(floor), rate_(rate) {}

 private:
  void Update() override {
    alpha_ = std::clamp(alpha_ + rate_ * Time::Delta(), floor_, 1.0f);
    if (alpha_ == (rate_ > 0 ? 1 : floor_)) rate_ = -rate_;
    image_.color.a = alpha_;
  }

  Graphic& image_;
  float floor_;
  float alpha_;
  float rate_;
};

/// A slow, shallow blink.
class FlashSprite final : public Flash {
 public:
  explicit FlashSprite(Graphic& image) : Flash(image, 0.7f, 0.5f) {}
};

}  // namespace olvex
