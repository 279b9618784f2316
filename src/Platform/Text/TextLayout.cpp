/*
 * Shapes characters into glyphs, splits these into lines and sets their pens within an area.
 * `Build` shapes once, which gives advances and offsets in ems, and then places as often as it
 * takes to find a size that fits. Each placing works out sizes, pens and bounds anew from the ems,
 * so attempts do not add up. It reads `squeeze_`, which has to be set before.
 */
#include "Platform/Text/TextLayout.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include "Platform/Core/Handle.h"

namespace olvex {
namespace {

using Glyph = TextLayout::Glyph;
using Characters = std::span<const StyledCharacter>;

/// Puts the middle of capitals and of kanji close to the middle of the line.
constexpr float kBaselineBelowMiddle = 0.35f;

/// Whether a line may break before each character.
std::vector<bool> BreakChances(Characters text) {
  // ICU counts in UTF-16 units, so `starts` keeps each character's first unit; one above U+FFFF
  // takes two.
  std::u16string units;
  std::vector<std::int32_t> starts;
  for (const StyledCharacter& character : text) {
    starts.push_back(static_cast<std::int32_t>(units.size()));
    if (U16_LENGTH(character.code) == 2) units += U16_LEAD(character.code);
    units += U16_LENGTH(character.code) == 2 ? U16_TRAIL(character.code) : static_cast<char16_t>(character.code);
  }
  UErrorCode status = U_ZERO_ERROR;
  // Strict Japanese rules also keep small kana from starting a line.
  const Handle<UBreakIterator, ubrk_close> breaks(
      ubrk_open(UBRK_LINE, "ja@lb=strict", units.data(), static_cast<std::int32_t>(units.size()), &status));
  // If ICU fails, these stay true and a line may break before each character.
  std::vector<bool> chances(text.size(), true);
  for (size_t i = 0; i < text.size() && U_SUCCESS(status); ++i) chances[i] = ubrk_isBoundary(breaks.get(), starts[i]);
  return chances;
}

/// How many of the glyphs go on the first line.
size_t LineLength(std::span<const Glyph> glyphs, Characters text, const std::vector<bool>& chances, float ems) {
  // At one em per glyph and a limit of 3, "ab cd" overflows at "c", where a break is allowed, so
  // the line takes 3 glyphs. With no such place the word is split. A line gets at least one glyph,
  // without which `Place` would not end.
  size_t lastChance = 0;
  float width = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const char32_t code = text[glyphs[i].character].code;
    // The newline belongs to the line it ends, so an empty line still has a glyph to give it
    // height.
    if (code == '\n') return i + 1;
    if (chances.empty()) continue;
    if (chances[glyphs[i].character]) lastChance = i;
    width += glyphs[i].advance;
    // A space may hang over the edge and does not cause a break.
    if (width > ems && code != ' ' && i > 0) return lastChance > 0 ? lastChance : i;
  }
  return glyphs.size();
}

/// Sets the pens of one line, from x = 0, and gives its width.
float SetLine(std::span<Glyph> line, Characters text, const TextStyle& style, float size, float areaWidth) {
  float pen = 0;
  float width = 0;
  for (Glyph& glyph : line) {
    const StyledCharacter& character = text[glyph.character];
    // A jump never lands on what is written already.
    if (character.position) pen = std::max(pen, *character.position * areaWidth);
    glyph.size = size * character.scale;
    // `Shape` has already applied the character's scale to advance and offset, so only the text's
    // size is missing.
    glyph.pen = Vec2(pen, -character.rise * size) + glyph.offset * size;
    pen += glyph.advance * size;
    // Spaces at the end of a wrapped line do not count, nor does the spacing after the last
    // letter; both would push aligned text off its place.
    if (character.code != '\n' && (character.code != ' ' || style.overflow != Overflow::Wrap)) {
      width = pen - style.letterSpacing * size;
    }
  }
  return width;
}

}  // namespace

void TextLayout::Shape(Characters text, const TextStyle& style) {
  static std::vector<char32_t> run(256);
  Fonts& fonts = Fonts::Instance();
  // Control characters are shaped as spaces, so a newline has a glyph by which `LineLength` finds
  // it.
  const auto shown = [](char32_t code) { return code < ' ' ? U' ' : code; };
  glyphs_.clear();
  // The step is the length of the run just shaped, as the body refills `run` before it is read
  // here.
  for (size_t start = 0; start < text.size(); start += run.size()) {
    const Fonts::FaceId face = fonts.FaceFor(style.font, shown(text[start].code));
    run.assign(1, shown(text[start].code));
    for (size_t i = start + 1; i < text.size() && fonts.FaceFor(style.font, shown(text[i].code)) == face; ++i) {
      run.push_back(shown(text[i].code));
    }
    for (const Fonts::ShapedGlyph& shaped : fonts.Shape(face, run)) {
      // Clusters count from the start of the run, not of the text.
      const auto character = static_cast<std::uint32_t>(start + shaped.cluster);
      // A carriage return takes no room.
      const float scale = text[character].code == '\r' ? 0 : text[character].scale;
      glyphs_.push_back(
          {face, shaped.index, character, (shaped.advance + style.letterSpacing) * scale, shaped.offset * scale});
    }
  }
}

void TextLayout::Place(Characters text, const TextStyle& style, Vec2 area, float size, bool wraps) {
  const std::vector<bool> chances = wraps ? BreakChances(text) : std::vector<bool>();
  const float share = static_cast<float>(style.align) / 2;
  float widest = 0;
  float y = 0;
  for (std::span rest(glyphs_); !rest.empty();) {
    // The area's width is converted to ems to compare with the advances.
    const std::span line = rest.first(LineLength(rest, text, chances, area.x / size));
    rest = rest.subspan(line.size());
    const float width = SetLine(line, text, style, size, area.x) * squeeze_;
    float em = 0;
    for (const Glyph& glyph : line) em = std::max(em, glyph.size);
    // The largest glyph sets the line's height: at 20 and a line height of 1.2 the baseline is 20
    // * (0.6 + 0.35) = 19 below the top.
    const Vec2 origin{(area.x - width) * share, y + em * (style.lineHeight / 2 + kBaselineBelowMiddle)};
    for (Glyph& glyph : line) glyph.pen = origin + glyph.pen * Vec2(squeeze_, 1);
    widest = std::max(widest, width);
    y += em * style.lineHeight;
  }
  // The height of all lines is known only now, so the pens are moved down in a second pass.
  bounds_ = {(area.x - widest) * share, style.fromTop ? 0 : (area.y - y) / 2, widest, y};
  for (Glyph& glyph : glyphs_) glyph.pen.y += bounds_.y;
}

void TextLayout::Build(Characters text, const TextStyle& style, Vec2 area) {
  Shape(text, style);
  squeeze_ = 1;
  float size = style.size;
  Place(text, style, area, size, false);
  // The size without wrapping; wrapped text replaces the height below.
  preferred_ = bounds_.Size();

  const float smallest = std::min(size, kSmallestSize);
  if (style.overflow == Overflow::Shrink && bounds_.w > area.x && area.x > 0) {
    // What the smallest size cannot achieve is made up by squeezing: a fitting size of 5 with a
    // limit of 10 gives size 10 at half the width.
    const float fitting = size * area.x / bounds_.w;
    size = std::max(fitting, smallest);
    squeeze_ = fitting / size;
    Place(text, style, area, size, false);
  } else if (style.overflow == Overflow::Wrap) {
    if (bounds_.w > area.x) Place(text, style, area, size, true);
    preferred_.y = bounds_.h;
    // The extra spacing of one line may stick out: at size 20 and a line height of 1.2 that is 4.
    // Smaller letters can change the breaks, so each step wraps again.
    while (bounds_.h > area.y + size * (style.lineHeight - 1) && size > smallest) {
      size = std::max(size - 2, smallest);
      Place(text, style, area, size, true);
    }
  }
}

}  // namespace olvex
