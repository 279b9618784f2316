/*
 * Draws a sprite on its object's area, as one quad or, with a border, as up to nine. The scale
 * from texels to units decides both which size level is requested and how much of the picture
 * shows. While the painter has no region for the sprite, nothing is drawn.
 */
#include "Platform/Draw/Image.h"

#include "Platform/Draw/Painter.h"

namespace olvex {

std::string_view Image::SpriteName() const { return sprite ? std::string_view(sprite->Name()) : std::string_view(); }

void Image::Draw(Painter& painter) {
  if (!sprite || object().rect.IsEmpty()) return;
  if (border != Vec2(0)) return DrawSliced(painter);

  const Rect area = object().Area();
  const Vec2 texels = sprite->Size();
  Vec2 unitsPerTexel = area.Size() / texels;
  if (fit == Fit::Contain) unitsPerTexel = Vec2(std::min(unitsPerTexel.x, unitsPerTexel.y));
  if (fit == Fit::Cover) unitsPerTexel = Vec2(std::max(unitsPerTexel.x, unitsPerTexel.y));

  // World sprites shrink and grow with distance; changing size level on the way would show.
  const Vec2 pixelsPerTexel = unitsPerTexel * painter.PixelsPerUnit();
  // The axis that shrinks least picks the level, so neither axis loses detail: 400 texels across
  // 100 pixels ask for 4 texels per pixel.
  auto region = painter.RegionOf(*sprite, object().IsInWorld() ? 1 : 1 / std::max(pixelsPerTexel.x, pixelsPerTexel.y));
  if (!region) return;

  // A 200 by 100 picture that covers a 100 by 100 area stays 200 wide, so the middle half of its
  // width shows. Contained, it is drawn 100 by 50 in the centre.
  const Vec2 whole = texels * unitsPerTexel;
  const Vec2 shown = glm::min(whole, area.Size());
  region->uv = region->uv.Centred(region->uv.w * shown.x / whole.x, region->uv.h * shown.y / whole.y);
  painter.Quad(area.Centred(shown.x, shown.y), *region);
}

void Image::DrawSliced(Painter& painter) {
  const auto region = painter.RegionOf(*sprite, 1);
  if (!region) return;
  const Vec2 size = object().rect.Size();
  // In a small area the rims stop at half its size, so that opposite ones never overlap; the cells
  // between them are then empty and skipped. `uvRim` is not cut down, so the border is squeezed
  // rather than cropped.
  const Vec2 rim = glm::min(border * borderScale, size / 2.0f);
  const Vec2 uvRim = border / Vec2(sprite->Size()) * region->uv.Size();
  const Vec2 uvStart{region->uv.x, region->uv.y};
  const Vec2 uvEnd = uvStart + region->uv.Size();
  const std::array<Vec2, 4> at{Vec2(0), rim, size - rim, size};
  const std::array<Vec2, 4> uv{uvStart, uvStart + uvRim, uvEnd - uvRim, uvEnd};
  const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
    return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (!cell(at, x, y).IsEmpty()) painter.Quad(cell(at, x, y), {region->texture, cell(uv, x, y)});
    }
  }
}

}  // namespace olvex
