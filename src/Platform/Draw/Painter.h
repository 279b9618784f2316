#pragma once

#include <optional>

#include "Platform/Draw/DrawList.h"
#include "Platform/Draw/Graphic.h"
#include "Platform/Draw/Paint.h"
#include "Platform/Draw/Picture.h"

namespace olvex {

class GlyphCache;
struct Placement;

/// A sprite mask as it lies on the screen in this frame.
struct PlacedMask {
  std::array<Edge, 4> edges;
  int backOrder;
  int frontOrder;
};

/// What a graphic draws with: it places, tints, fills, clips and masks polygons and adds them to the draw list.
class Painter {
 public:
  struct Frame {
    DrawList& list;
    Atlas& atlas;
    GlyphCache& glyphs;
    std::span<const PlacedMask> masks;
    /// Pixels of the render target to a pixel of the canvas.
    float resolution;
    /// Whether to wait for large pictures that are still being decoded, rather than leave them out.
    bool waits;
  };

  /// A point of the object's area, and how much it counts: 0 makes the soft rim of a shape.
  struct Point {
    Vec2 at;
    float coverage = 1;
  };

  Painter(const Frame& frame, const Placement& placement, const Graphic& graphic);

  /// Pixels of the render target to a unit of the area, along each of its axes.
  Vec2 PixelsPerUnit() const { return pixelsPerUnit_; }
  /// Where the area's origin falls on the render target, if the area is neither turned nor scaled.
  std::optional<Vec2> PixelOrigin() const;
  const Frame& frame() const { return frame_; }

  /// None while the picture is not ready.
  std::optional<Region> RegionOf(Picture& picture, float texelsPerPixel);

  void Quad(Rect rect, const Region& region, Color from = kWhite, Color to = kWhite, bool vertical = false);
  /// A convex polygon; a gradient spans the object's area.
  void Fill(std::span<const Point> points, const Paint& paint);

 private:
  Vec3 Place(Vec2 point) const { return area_ * Vec3(point, 1); }
  glm::vec4 Tinted(Color color) const;
  void Emit(Polygon& polygon);
  void EmitFilled(Polygon& polygon);
  void EmitMasked(Polygon& polygon, size_t firstMask);

  const Frame& frame_;
  const Graphic& graphic_;
  glm::mat3 area_;
  Vec2 size_;
  Vec2 pixelsPerUnit_;
  Rect clip_;
  Color tint_;
  int order_;
  DrawList::Material material_;
};

/// From the points of a placed object's area to their places on the screen.
glm::mat3 AreaToScreen(const Placement& placement);

}  // namespace olvex
