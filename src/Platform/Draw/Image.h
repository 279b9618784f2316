#pragma once

#include <string_view>

#include "Platform/Draw/Graphic.h"
#include "Platform/Draw/Pictures.h"

namespace olvex {

/// How a picture meets an area of another shape.
enum class Fit { Stretch, Contain, Cover };

/// Shows a picture.
class Image : public Graphic {
 public:
  explicit Image(Sprite picture = nullptr, Fit fitting = Fit::Stretch) : sprite(std::move(picture)), fit(fitting) {}
  explicit Image(std::string_view path, Fit fitting = Fit::Stretch) : Image(Pictures::Load(path), fitting) {}

  /// Assigning a sprite that was loaded beforehand never allocates.
  Sprite sprite;
  Fit fit;
  /// Nine-slice: this many texels at the left and right, and at the top and bottom, are not stretched. They are drawn
  /// `borderScale` units to a texel.
  Vec2 border{0};
  float borderScale = 1;

  /// By resource path; the empty path shows nothing.
  void SetSprite(std::string_view path) { sprite = Pictures::Load(path); }
  std::string_view SpriteName() const;

  void Draw(Painter& painter) override;

 private:
  void DrawSliced(Painter& painter);
};

}  // namespace olvex
