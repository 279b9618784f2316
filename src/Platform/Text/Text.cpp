/*
 * Lays a text out when it is needed and draws its glyphs as quads from the atlas. A new text or
 * style only marks the layout as out of date; `Layout` rebuilds it at the next request, as it also
 * does when the fonts or the area's size have changed. `Draw` has to go through `Layout` before
 * `DrawGlyphs`, which uses the characters and the layout as they are. When the painter gives a
 * pixel origin, glyphs are aligned to whole pixels; otherwise they are scaled.
 */
#include "Platform/Text/Text.h"

#include "Platform/Draw/Painter.h"
#include "Platform/Text/GlyphCache.h"
#include "Platform/Text/Utf8.h"

namespace olvex {
namespace {

/// Text that is being scaled would fill the atlas with every size on the way, so it uses sizes a step apart.
int RenderedEm(float pixels, bool isSteady) {
  // Rounds up to the next step: 45 pixels become 51, which is then drawn slightly reduced.
  constexpr float kStepsPerDoubling = 3;
  if (!isSteady)
    pixels = std::exp2(std::ceil(std::log2(std::max(pixels, 1.0f)) * kStepsPerDoubling) / kStepsPerDoubling);
  return std::clamp(static_cast<int>(std::lround(pixels)), 4, GlyphCache::kLargestEm);
}

}  // namespace

Text::Text(const TextStyle& style, std::string_view text) : style_(style), text_(text) { characters_.reserve(16); }

void Text::Set(std::string_view text, bool rich) {
  if (text == text_ && rich == rich_) return;
  text_ = text;
  rich_ = rich;
  laidOutRevision_ = 0;
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  laidOutRevision_ = 0;
}

std::string Text::ShownText() {
  if (!rich_) return text_;
  // Refills the list that a finished layout refers to by index. The indices still fit, since a new
  // text or style has marked the layout as out of date.
  ReadRichText(text_, style_.size, characters_);
  std::string shown;
  for (const StyledCharacter& character : characters_) Utf8::Append(shown, character.code);
  return shown;
}

const TextLayout& Text::Layout() {
  const Vec2 area = object().rect.Size();
  if (laidOutRevision_ != Fonts::Instance().Revision() || laidOutIn_ != area) {
    rich_ ? ReadRichText(text_, style_.size, characters_) : ReadPlainText(text_, characters_);
    layout_.Build(characters_, style_, area);
    laidOutIn_ = area;
    laidOutRevision_ = Fonts::Instance().Revision();
  }
  return layout_;
}

void Text::Draw(Painter& painter) {
  if (Layout().Glyphs().empty()) return;
  // The shadow goes first so that it lies beneath all the letters.
  if (style_.shadow) DrawGlyphs(painter, true);
  DrawGlyphs(painter, false);
}

void Text::DrawGlyphs(Painter& painter, bool asShadow) {
  constexpr int kLargestShiftedEm = 40;
  const float pixelsPerUnit = painter.PixelsPerUnit().y;
  const std::optional<Vec2> origin = painter.PixelOrigin();
  const Rect bounds = layout_.Bounds();
  const bool vertical = style_.paint.vertical;

  for (const TextLayout::Glyph& placed : layout_.Glyphs()) {
    const int em = RenderedEm(placed.size * pixelsPerUnit, origin.has_value());
    Vec2 pen = placed.pen + (asShadow ? Vec2(0.04f, 0.06f) * placed.size : Vec2(0));
    Vec2 unitsPerPixel = Vec2(layout_.Squeeze(), 1) * (placed.size / em);
    int shift = 0;
    // A glyph at the largest size may be shown larger than it was rendered, so it stays scaled.
    if (origin && em < GlyphCache::kLargestEm) {
      // Texel on pixel is what makes small text sharp.
      const Vec2 exact = *origin + pen * pixelsPerUnit;
      // Small text keeps its fraction of a pixel as a shift: 10.5 becomes pixel 10 and shift 1 of
      // 0 to 2. Larger text goes to the nearest pixel. The factor 0.999 keeps a fraction that
      // comes out as 1 from giving shift 3.
      const Vec2 whole{em <= kLargestShiftedEm ? std::floor(exact.x) : std::round(exact.x), std::round(exact.y)};
      if (em <= kLargestShiftedEm) shift = static_cast<int>((exact.x - whole.x) * 0.999f * GlyphCache::kShifts);
      pen = (whole - *origin) / pixelsPerUnit;
      // One pixel of the bitmap now covers one on the screen, apart from the squeeze.
      unitsPerPixel = Vec2(layout_.Squeeze(), 1) / pixelsPerUnit;
    }

    const auto glyph = painter.frame().glyphs.Get(placed.face, placed.index, em, shift, painter.frame().atlas);
    if (glyph.box.IsEmpty()) continue;
    const Rect quad{pen.x + glyph.box.x * unitsPerPixel.x, pen.y + glyph.box.y * unitsPerPixel.y,
                    glyph.box.w * unitsPerPixel.x, glyph.box.h * unitsPerPixel.y};
    const auto colorAt = [&](float x, float y) {
      if (asShadow) return kBlack.WithAlpha(0.6f);
      const float along =
          vertical ? (y - bounds.y) / std::max(bounds.h, 1.0f) : (x - bounds.x) / std::max(bounds.w, 1.0f);
      return characters_[placed.character].color.value_or(style_.paint.At(along));
    };
    // The paint varies along one axis only, so the colours at two opposite corners are enough.
    painter.Quad(quad, glyph.region, colorAt(quad.x, quad.y), colorAt(quad.Right(), quad.Bottom()), vertical);
  }
}

}  // namespace olvex
