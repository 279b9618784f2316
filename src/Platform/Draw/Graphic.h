#pragma once

#include <optional>

#include "Platform/Draw/Color.h"
#include "Platform/Scene/Object.h"

namespace olvex {

class Painter;

/// The way a graphic fills up as `fillAmount` grows.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// What the sprite masks that reach a graphic's drawing order leave of it.
enum class Masking { None, VisibleInside, VisibleOutside };

enum class Blend {
  Normal,
  /// Adds light.
  Additive,
  /// Replaces what is behind it: the cheapest way to draw a backdrop.
  Opaque,
};

/// A component that draws on its object's area, on the canvas or in the world.
class Graphic : public Component {
 public:
  /// Multiplies everything that is drawn.
  Color color = kWhite;
  Blend blend = Blend::Normal;
  /// How much of the graphic shows, from 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::FromLeft;
  Masking masking = Masking::None;

  /// Draws in the coordinates of `object().Area()`.
  virtual void Draw(Painter& painter) = 0;
};

/// Makes its object's area a mask for the graphics whose order is above `backOrder` and at most `frontOrder`.
class SpriteMask final : public Graphic {
 public:
  int backOrder = std::numeric_limits<int>::min();
  int frontOrder = std::numeric_limits<int>::max();

 private:
  void Draw(Painter&) override {}
};

}  // namespace olvex
