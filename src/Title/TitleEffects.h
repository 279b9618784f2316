#pragma once

#include "Platform/Draw/Graphic.h"

namespace olvex {

/// Takes a graphic once round the colour circle every five seconds.
class TitleRogo final : public Component {
 public:
  explicit TitleRogo(Graphic& image) : image_(image) {}

 private:
  void Update() override {
    const auto hue = static_cast<float>(std::fmod(Time::Now(), 5.0) / 5);
    const Vec3 rgb = glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    image_.color = {rgb.r, rgb.g, rgb.b, image_.color.a};
  }

  Graphic& image_;
};

/// A cover that fades in, or fades out and then hides.
class CoverImage final : public Component {
 public:
  CoverImage(Graphic& image, bool isFadeIn) : image_(image), isFadeIn_(isFadeIn) {}

 private:
  void Update() override {
    image_.color.a += (isFadeIn_ ? 4 : -2) * Time::Delta();
    if (!isFadeIn_ && image_.color.a <= 0) object().SetActive(false);
  }

  Graphic& image_;
  bool isFadeIn_;
};

}  // namespace olvex
