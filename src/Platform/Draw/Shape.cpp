/*
 * Draws filled and stroked figures whose edges are smoothed by geometry rather than by
 * multisampling. The outline is traced into points, each point gets a vector that leads one pixel
 * inwards, and fills and rings are then built by moving the points along those vectors. Coverage
 * running from 0 to 1 across a ring makes the soft edge.
 */
#include "Platform/Draw/Shape.h"

#include <numbers>

#include "Platform/Draw/Painter.h"

namespace olvex {
namespace {

// The ellipse sets this limit: 4 corners of 10 points each, before duplicates are dropped. Finer
// steps need a larger value, as Add does not check it.
constexpr size_t kMaxPoints = 40;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// A convex outline, clockwise, that can be drawn in by a number of pixels.
class Contour {
 public:
  Contour(const ShapeStyle& style, Vec2 size, Vec2 pixelsPerUnit) {
    Trace(style, size);
    // The last point may fall on the first, and an edge without length has no direction to
    // normalise.
    if (count_ > 1 && glm::distance(points_[0], points_[count_ - 1]) < 1e-4f) --count_;
    const auto normal = [&](size_t from) {
      // Measured in pixels, so that insets stay even when the two axes are scaled differently.
      // Going clockwise with y down, the top edge (1, 0) gets the normal (0, 1), which points
      // inside.
      const Vec2 along = glm::normalize((points_[(from + 1) % count_] - points_[from]) * pixelsPerUnit);
      return Vec2(-along.y, along.x);
    };
    for (size_t i = 0; i < count_; ++i) {
      const Vec2 before = normal((i + count_ - 1) % count_);
      const Vec2 after = normal(i);
      // Moves both adjoining edges by one pixel: the normals (1, 0) and (0, 1) give (1, 1). The
      // lower bound of 0.1 keeps very sharp corners from shooting far away, and the last division
      // returns to canvas units.
      inward_[i] = (before + after) / std::max(1 + glm::dot(before, after), 0.1f) / pixelsPerUnit;
    }
  }

  void Fill(Painter& painter, float inset, const Paint& paint) const {
    std::array<Painter::Point, kMaxPoints> inner;
    for (size_t i = 0; i < count_; ++i) inner[i] = {At(i, inset)};
    painter.Fill({inner.data(), count_}, paint);
  }

  /// The ring between two insets, each with its coverage.
  void Band(Painter& painter, float outer, float outerCover, float inner, float innerCover, const Paint& paint) const {
    for (size_t i = 0; i < count_; ++i) {
      const size_t next = (i + 1) % count_;
      const std::array<Painter::Point, 4> quad{{{At(i, outer), outerCover},
                                                {At(next, outer), outerCover},
                                                {At(next, inner), innerCover},
                                                {At(i, inner), innerCover}}};
      painter.Fill(quad, paint);
    }
  }

 private:
  Vec2 At(size_t index, float inset) const { return points_[index] + inward_[index] * inset; }

  void Add(Vec2 point) {
    if (count_ == 0 || glm::distance(points_[count_ - 1], point) >= 1e-4f) points_[count_++] = point;
  }

  void TraceRounded(Vec2 size, Vec2 radius, int steps) {
    const std::array<Vec2, 4> centres{
        radius, {size.x - radius.x, radius.y}, size - radius, {radius.x, size.y - radius.y}};
    for (int corner = 0; corner < 4; ++corner) {
      for (int step = 0; step <= steps; ++step) {
        // Corner 0 sweeps from 180 to 270 degrees, from the left side to the top, and each further
        // corner starts a quarter turn later.
        const float angle = (corner + 2 + static_cast<float>(step) / steps) * kQuarterTurn;
        Add(centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
      }
    }
  }

  void Trace(const ShapeStyle& style, Vec2 size) {
    const float w = size.x;
    const float h = size.y;
    // Keeps opposite corners from overlapping: a corner of 20 in a box of 100 by 30 becomes 15.
    const float c = std::min(style.corner, std::min(w, h) / 2);
    const auto add = [&](std::initializer_list<Vec2> points) {
      for (const Vec2 point : points) Add(point);
    };
    switch (style.outline) {
      case Outline::Box:
        return add({{0, 0}, {w, 0}, {w, h}, {0, h}});
      case Outline::Cut:
        return add({{c, 0}, {w, 0}, {w, h - c}, {w - c, h}, {0, h}, {0, c}});
      case Outline::Hexagon:
        return add({{w / 2, 0}, {w, h / 4}, {w, h * 3 / 4}, {w / 2, h}, {0, h * 3 / 4}, {0, h / 4}});
      case Outline::Rounded:
        return TraceRounded(size, Vec2(c), 6);
      case Outline::Ellipse:
        return TraceRounded(size, size / 2.0f, 9);
    }
  }

  std::array<Vec2, kMaxPoints> points_;
  std::array<Vec2, kMaxPoints> inward_;
  size_t count_ = 0;
};

}  // namespace

void Shape::Draw(Painter& painter) {
  const Vec2 size = object().rect.Size();
  if (std::min(size.x, size.y) < 1e-3f) return;
  const Vec2 pixelsPerUnit = painter.PixelsPerUnit();
  const Contour contour(style, size, pixelsPerUnit);
  const float thinnest = std::min(size.x * pixelsPerUnit.x, size.y * pixelsPerUnit.y);

  // Edges fade over one pixel, but upright boxes stay hard so that neighbours meet without a seam.
  const bool isHard = style.outline == Outline::Box && painter.PixelOrigin() && thinnest >= 4;
  const float rim = isHard ? 0 : std::min(0.5f, thinnest / 2);
  const bool isStroked = !style.stroke.IsClear() && style.strokeWidth > 0;
  if (!style.fill.IsClear()) {
    contour.Fill(painter, rim, style.fill);
    // With a stroke, its own outer bands cover this edge, so the fill needs no fade.
    if (!isStroked && !isHard) contour.Band(painter, -0.5f, 0, rim, 1, style.fill);
  }
  if (isStroked) {
    // At least one pixel, so that thin strokes do not vanish and the solid band below never has a
    // negative width.
    const float width = std::max(style.strokeWidth * std::min(pixelsPerUnit.x, pixelsPerUnit.y), 1.0f);
    contour.Band(painter, -0.5f, 0, 0.5f, 1, style.stroke);
    contour.Band(painter, 0.5f, 1, width - 0.5f, 1, style.stroke);
    // A width of 4 pixels fades in from -0.5 to 0.5, is solid up to 3.5 and fades out at 4.5.
    contour.Band(painter, width - 0.5f, 1, width + 0.5f, 0, style.stroke);
  }
}

}  // namespace olvex
