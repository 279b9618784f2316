#pragma once

#include <algorithm>

#include "Platform/Draw/Image.h"

namespace olvex {

/// The word that announces a play.
class Ready : public Image {
 public:
  Ready() : Image("Play/Ready", Fit::Contain) { color.a = 0; }

  void Begin() { rate_ = 2; }
  void Delete() { rate_ = -1; }

 private:
  void Update() override { color.a = std::clamp(color.a + rate_ * Time::Delta(), 0.0f, 1.0f); }

  float rate_ = 0;
};

}  // namespace olvex
