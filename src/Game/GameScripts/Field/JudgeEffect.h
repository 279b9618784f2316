#pragma once

#include <vector>

#include "Platform/Draw/Image.h"

namespace olvex {

/// One pooled burst on the judge line.
class JudgeEffect : public Image {
 public:
  struct Style {
    /// By grade; a grade without a picture keeps the last one.
    std::vector<Sprite> effSpr;
    float size = 1;
    /// The scale grows this much a second, from `firstScale`.
    float zoomVec = 0;
    float firstScale = 1;
    bool isRotate = false;
    /// Starts at any angle and rises.
    bool isSplash = false;
    Blend blend = Blend::Normal;
  };

  explicit JudgeEffect(Style style);

  /// It grows `zoomFactor` times as fast as its style says.
  void Generate(int judge, float x, float zoomFactor = 1);

 private:
  void Update() override;

  Style style_;
  float zoomFactor_ = 1;
};

}  // namespace olvex
