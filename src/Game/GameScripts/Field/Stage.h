#pragma once

#include <array>

#include "Platform/Draw/Image.h"

namespace olvex {

/// The walls and the judge line in the chosen skin, and the camera that looks at them. It builds its own parts.
class Stage : public Component {
 public:
  /// Half the field's width at a stage width of 1.
  static constexpr float STAGEDEFAULTWIDTH = 4.6f;
  /// The heights between which some camera setting can see the field.
  static constexpr float kBottom = -2;
  static constexpr float kTop = 13;
  static constexpr float kLength = kTop - kBottom;
  static constexpr Vec3 kMiddle{0, (kBottom + kTop) / 2, 0};

  Stage();

  /// Reads the skin, width and camera settings again.
  void ApplySettings();
  void HideWalls();

  /// Where along the judge line a touch at `screenPoint` shows its effect.
  float EffectX(Vec2 screenPoint) const;

 private:
  std::array<Image*, 2> walls_{};
  Image* judgeLine_ = nullptr;
};

}  // namespace olvex
