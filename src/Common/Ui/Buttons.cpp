/*
 * Builds each button as an object with a shape, child labels or glyphs, and a Button component.
 * Plate makes the background for the plain kinds, while Tile stacks a shade, an edge and two texts
 * on a picture. LabelOf and SetSelected find the parts again by the child name "Text" and by the
 * Shape, so those must stay as they are built here.
 */
#include "Common/Ui/Buttons.h"

namespace olvex::ui {
namespace {

Button& Plate(Object& parent, std::string name, Rect rect, ShapeStyle style) {
  // The corner is at most a quarter of the height, so a button 40 high gets no more than 10. The
  // style is a copy, and the shared look stays unchanged.
  style.corner = std::min(style.corner, rect.h / 4);
  return Panel(parent, std::move(name), rect, style).Add<Button>();
}

}  // namespace

Button& TextButton(Object& parent, std::string name, Rect rect, const Words& words, const ShapeStyle& style) {
  Button& button = Plate(parent, std::move(name), rect, style);
  // A third of the height within limits: 60 gives 20 and is raised to 24, 88 gives 29, and 120
  // gives 40 and is cut to 32.
  const float size = std::clamp(std::round(rect.h * 0.33f), 24.0f, 32.0f);
  Label(button.object(), "Text", button.object().Area().Inset(16, 0), words, kHeading.Sized(size).Centred());
  return button;
}

Button& PrimaryButton(Object& parent, std::string name, Rect rect, const Words& words) {
  Button& button = TextButton(parent, std::move(name), rect, words, look::kPrimary);
  // Replaces the style that TextButton has just set, whose size ends at 32. Here a button 110 high
  // gets 44.
  LabelOf(button).SetStyle(
      kHeading.Sized(std::min(std::round(rect.h * 0.4f), 52.0f)).Spaced(0.1f).Painted(kInk).Centred());
  return button;
}

Button& GlyphButton(Object& parent, std::string name, Rect rect, std::string_view symbol) {
  Button& button = Plate(parent, std::move(name), rect, look::kPlain);
  const float side = std::min(rect.w, rect.h) * 0.6f;
  Glyph(button.object(), button.object().Area().Centred(side, side), symbol);
  return button;
}

Button& LinkButton(Object& parent, std::string name, Rect rect, std::string_view symbol, const Words& words) {
  Button& button = Plate(parent, std::move(name), rect, look::kPlain);
  // The symbol ends at 68 and the label starts at 84, which leaves a gap of 16; the label stops 14
  // short of the right edge.
  Glyph(button.object(), {24, rect.h / 2 - 22, 44, 44}, symbol, kCyan);
  Label(button.object(), "Text", {84, 0, rect.w - 98, rect.h}, words, kHeading.Sized(28));
  return button;
}

Button& Tile(Object& parent, std::string name, Rect rect, const TileLook& tile) {
  Object& root = Art(parent, std::move(name), rect, tile.picture, Fit::Cover).object();
  Box(root, "Shade", {0, rect.h * 0.3f, rect.w, rect.h * 0.7f},
      Paint::Down({kInk.WithAlpha(0), kInk.WithAlpha(0.75f)}));
  Figure(root, "Edge", root.Area(), {Outline::Box, kClear, tile.edge});
  const float size = rect.h > 400 ? 78 : 42;
  // The heading's box ends exactly where the caption's begins, 52 above the bottom, whichever size
  // was chosen.
  Label(root, "Text", {32, rect.h - 52 - size * 1.2f, rect.w - 64, size * 1.2f}, tile.heading, kHeading.Sized(size));
  Label(root, "Caption", {34, rect.h - 52, rect.w - 68, 34}, tile.caption, kStrong.Sized(24).Painted(kQuiet));
  Button& button = root.Add<Button>();
  button.pressedScale = 0.98f;
  return button;
}

// The button must have a child "Text": one from GlyphButton has none and must not be passed.
Text& LabelOf(const Button& button) { return *button.object().Find("Text")->Get<Text>(); }

void SetSelected(Object& object, bool selected) {
  ShapeStyle& style = object.Get<Shape>()->style;
  // The looks bring a corner of their own, so the one that Plate fitted to the height is carried
  // over.
  const float corner = style.corner;
  style = selected ? look::kSelected : look::kPlain;
  style.corner = corner;
}

}  // namespace olvex::ui
