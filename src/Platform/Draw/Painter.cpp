/*
 * Carries polygons from an object's area to the draw list. `Quad` and `Fill` place and tint the
 * corners, then `Emit` cuts the result to the clip rectangle, to the filled part and to the masks,
 * in that order. Places keep their third coordinate as a divisor, so the cuts work under
 * perspective too. The list takes convex polygons, so shapes that are not convex are added in
 * several pieces.
 */
#include "Platform/Draw/Painter.h"

#include <numbers>

#include "Platform/Scene/Placement.h"

namespace olvex {

// Points of an area have no depth of their own, so the third column drops out. The w row is kept
// in place of z, as the divisor for perspective.
glm::mat3 AreaToScreen(const Placement& placement) {
  const glm::mat4 area = placement.object->AreaMatrix(placement.matrix);
  const auto flatten = [](glm::vec4 column) { return Vec3(column.x, column.y, column.w); };
  return {flatten(area[0]), flatten(area[1]), flatten(area[3])};
}

// The painter keeps references to the frame and the graphic, so both must outlive it. An opaque
// blend holds only at full alpha; a backdrop that fades is blended like other graphics.
Painter::Painter(const Frame& frame, const Placement& placement, const Graphic& graphic)
    : frame_(frame),
      graphic_(graphic),
      area_(AreaToScreen(placement)),
      size_(placement.object->rect.Size()),
      clip_(placement.clip),
      tint_(graphic.color.WithAlpha(std::min(graphic.color.a, 1.0f) * std::min(placement.alpha, 1.0f))),
      order_(placement.order),
      material_{.opaque = graphic.blend == Blend::Opaque && tint_.a >= 1} {
  const Vec3 middle = Place(size_ / 2.0f);
  // Neither this divisor nor the resulting scale may reach zero, since `Image` divides by the
  // scale.
  const float depth = std::max(middle.z, 1e-3f);
  for (int axis = 0; axis < 2; ++axis) {
    // Under perspective the scale varies across the area, so it is measured at the middle, as the
    // change of the divided position per unit. Without perspective it is the length of the axis
    // times the resolution: 2 at a resolution of 1.5 gives 3.
    const Vec2 step = (Vec2(area_[axis]) - Vec2(middle) / depth * area_[axis].z) / depth;
    pixelsPerUnit_[axis] = std::max(glm::length(step) * frame.resolution, 1e-4f);
  }
}

std::optional<Vec2> Painter::PixelOrigin() const {
  if (area_[0] != Vec3(1, 0, 0) || area_[1] != Vec3(0, 1, 0) || area_[2].z != 1) return std::nullopt;
  return Vec2(area_[2]) * frame_.resolution;
}

std::optional<Region> Painter::RegionOf(Picture& picture, float texelsPerPixel) {
  // Small pictures may be decoded on the spot by `RegionFor`; a large one would hold up the frame,
  // so it is left out unless the frame waits.
  if (!picture.IsDecoded() && !picture.IsSmall() && !frame_.waits) return std::nullopt;
  return picture.RegionFor(texelsPerPixel, frame_.atlas);
}

glm::vec4 Painter::Tinted(Color color) const {
  const Color tinted = color * tint_;
  // Colour is multiplied by opacity here, to match the pixels of bitmaps. Opacity 0 with colour
  // left in takes nothing away from what is behind, so the colour is purely added.
  return {Vec3(tinted.r, tinted.g, tinted.b) * tinted.a, graphic_.blend == Blend::Additive ? 0 : tinted.a};
}

void Painter::Quad(Rect rect, const Region& region, Color from, Color to, bool vertical) {
  const glm::vec4 first = Tinted(from);
  const glm::vec4 last = Tinted(to);
  const Rect& uv = region.uv;
  Polygon quad;
  quad.Add({Place({rect.x, rect.y}), {uv.x, uv.y}, first});
  quad.Add({Place({rect.Right(), rect.y}), {uv.Right(), uv.y}, vertical ? first : last});
  quad.Add({Place({rect.Right(), rect.Bottom()}), {uv.Right(), uv.Bottom()}, last});
  quad.Add({Place({rect.x, rect.Bottom()}), {uv.x, uv.Bottom()}, vertical ? last : first});
  material_.texture = region.texture;
  Emit(quad);
}

void Painter::Fill(std::span<const Point> points, const Paint& paint) {
  const auto& batches = frame_.list.batches;
  // Taking white from the page drawn last lets a flat shape join the batch before it instead of
  // starting another.
  const Region white = frame_.atlas.White(batches.empty() ? 0 : batches.back().material.texture);
  material_.texture = white.texture;

  // Colours blend linearly between corners, so each stretch of a gradient is a polygon of its own.
  const int axis = paint.vertical ? 1 : 0;
  const int stretches = std::max(paint.count - 1, 1);
  for (int stretch = 0; stretch < stretches; ++stretch) {
    Polygon flat;
    // Cutting happens in the area's own coordinates, before placing, because the gradient is even
    // there. Coverage travels in the colour so that corners made by a cut get their share of it.
    for (const Point& point : points) flat.Add({Vec3(point.at, 1), {}, glm::vec4(point.coverage)});
    Edge along{0};
    along[axis] = 1;
    // Three colours down 100 units make two stretches: the first keeps 0 to 50 and the second 50
    // to 100.
    if (stretch > 0) flat.Keep(along - Edge(0, 0, size_[axis] * stretch / stretches));
    if (stretch < stretches - 1) flat.Keep(Edge(0, 0, size_[axis] * (stretch + 1) / stretches) - along);

    Polygon placed;
    for (const Corner& corner : flat.Corners()) {
      const Color color = paint.At(corner.place[axis] / size_[axis]);
      placed.Add({Place(corner.place), {white.uv.x, white.uv.y}, Tinted(color) * corner.color.a});
    }
    Emit(placed);
  }
}

void Painter::Emit(Polygon& polygon) {
  // An edge keeps the points whose product with it is not negative, here x - left * w, so no
  // division is needed. As the clip is not empty, opposite edges together also drop points with a
  // negative w, which lie behind the viewer.
  polygon.Keep({1, 0, -clip_.x});
  polygon.Keep({-1, 0, clip_.Right()});
  polygon.Keep({0, 1, -clip_.y});
  polygon.Keep({0, -1, clip_.Bottom()});
  if (polygon.IsEmpty()) return;
  graphic_.fillAmount < 1 ? EmitFilled(polygon) : EmitMasked(polygon, 0);
}

void Painter::EmitFilled(Polygon& polygon) {
  const float amount = graphic_.fillAmount;
  // Keeps the side of the line through `point` that `inward` points to.
  const auto keep = [&](Polygon& cut, Vec2 point, Vec2 inward) {
    // The polygon is already on the screen, so the line is placed there too: it runs at right
    // angles to `inward`, and the third point marks the side to keep.
    cut.Keep(EdgeThrough(Place(point), Place(point + Vec2(-inward.y, inward.x)), Place(point + inward)));
  };
  const float reach = std::max(size_.x, size_.y);
  switch (graphic_.fillMethod) {
    case FillMethod::FromLeft:
      // Only x matters for an upright line: at 0.25 of a width of 200, what lies left of 50 stays.
      keep(polygon, size_ * amount, {-reach, 0});
      break;
    case FillMethod::FromRight:
      keep(polygon, size_ * (1 - amount), {reach, 0});
      break;
    case FillMethod::FromTop:
      keep(polygon, size_ * amount, {0, -reach});
      break;
    case FillMethod::FromBottom:
      keep(polygon, size_ * (1 - amount), {0, reach});
      break;
    case FillMethod::Clockwise: {
      // More than half a turn is not convex: it is the whole right half and a wedge of the left.
      const Vec2 middle = size_ / 2.0f;
      const float angle = amount * 2 * std::numbers::pi_v<float>;
      if (amount > 0.5f) {
        Polygon right = polygon;
        keep(right, middle, {reach, 0});
        EmitMasked(right, 0);
      }
      keep(polygon, middle, {amount > 0.5f ? -reach : reach, 0});
      // The sweep starts at the top. At 0.25 the angle is a quarter turn and this direction points
      // up, which leaves the upper right quarter; at 0.75 it points down, which leaves the lower
      // left quarter beside the whole right half.
      keep(polygon, middle, -reach * Vec2(std::cos(angle), std::sin(angle)));
      break;
    }
  }
  EmitMasked(polygon, 0);
}

// Splits the polygon at the first mask that reaches this order and sends the outer pieces on to
// later masks only. The pieces never overlap, so a translucent graphic under two overlapping masks
// is not blended twice.
void Painter::EmitMasked(Polygon& polygon, size_t firstMask) {
  if (graphic_.masking == Masking::None) return frame_.list.Add(polygon, material_);

  for (size_t i = firstMask; i < frame_.masks.size() && !polygon.IsEmpty(); ++i) {
    const PlacedMask& mask = frame_.masks[i];
    // A mask from 5 to 10 reaches the orders 6 to 10.
    if (order_ <= mask.backOrder || order_ > mask.frontOrder) continue;
    // What lies beyond each edge goes on to the other masks; what remains is inside this one.
    for (const Edge& edge : mask.edges) {
      Polygon beyond = polygon;
      beyond.Keep(-edge);
      EmitMasked(beyond, i + 1);
      polygon.Keep(edge);
    }
    if (graphic_.masking == Masking::VisibleInside) frame_.list.Add(polygon, material_);
    return;
  }
  // Only a piece that no remaining mask reaches gets here, so it is outside them all; an empty one
  // is ignored by the list.
  if (graphic_.masking == Masking::VisibleOutside) frame_.list.Add(polygon, material_);
}

}  // namespace olvex
