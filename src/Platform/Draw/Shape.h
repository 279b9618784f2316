#pragma once

#include "Platform/Draw/Graphic.h"
#include "Platform/Draw/Paint.h"

namespace olvex {

enum class Outline {
  Box,
  /// The top left and bottom right corners are cut off.
  Cut,
  Rounded,
  /// Standing on a point.
  Hexagon,
  Ellipse,
};

struct ShapeStyle {
  Outline outline = Outline::Box;
  Paint fill = kWhite;
  /// Drawn just inside the outline.
  Paint stroke = kClear;
  float strokeWidth = 2;
  /// The size of a cut or the radius of a rounded corner.
  float corner = 20;
};

/// A filled and outlined figure with smooth edges at any size.
class Shape : public Graphic {
 public:
  explicit Shape(const ShapeStyle& look = {}) : style(look) {}

  ShapeStyle style;

  void Draw(Painter& painter) override;
};

}  // namespace olvex
