/*
 * Builds the pieces that screens show, the larger out of the smaller: shapes go through Figure,
 * texts through Label and pictures through Art. A piece's children are placed in its own area, not
 * in the canvas. Label is where a caption gets the component that follows the language, so pieces
 * that pass their words on to it are translated too. The returned references point at objects held
 * by the parent, and a Badge merely pairs two of them.
 */
#include "Common/Ui/Widgets.h"

#include "Common/System/Language.h"
#include "Common/System/Rotators.h"
#include "Platform/Window/tBleed.h"

namespace olvex::ui {
namespace {

// Width as a share of the height: a hexagon 140 high is about 121 wide.
constexpr float kHexagonWidth = 0.866f;

/// Translates a label again when the language changes, unless it has been given another text since.
class Translated final : public Component {
 public:
  Translated(Text& label, Caption caption) : label_(label), caption_(caption) {}

 private:
  void Update() override {
    // The exchange stores the current language and yields the one seen last, so the rest runs once
    // for each change.
    if (std::exchange(language_, LanguageManager::CurrentLanguage()) == LanguageManager::CurrentLanguage()) return;
    // Compares the label with the old translation while storing the new one. A label that was set
    // to a score, say, no longer matches and is left alone.
    if (label_.GetText() == std::exchange(shown_, caption_.View())) label_.SetText(shown_);
  }

  Text& label_;
  Caption caption_;
  // Initialised from `caption_`, which therefore has to stay declared above it.
  std::string_view shown_ = caption_.View();
  Language language_ = LanguageManager::CurrentLanguage();
};

}  // namespace

Shape& Figure(Object& parent, std::string name, Rect rect, const ShapeStyle& style) {
  return parent.AddChild(std::move(name), rect).Add<Shape>(style);
}

Object& Panel(Object& parent, std::string name, Rect rect, const ShapeStyle& style) {
  return Figure(parent, std::move(name), rect, style).object();
}

Shape& Box(Object& parent, std::string name, Rect rect, Paint fill) {
  return Figure(parent, std::move(name), rect, {.fill = fill});
}

Shape& Ground(Object& cover, Paint fill) {
  Shape& ground = Box(cover, "Ground", cover.Area(), fill);
  ground.object().Add<tBleed>();
  return ground;
}

// The height of `rect` is ignored; the line is 2 pixels thick.
Shape& Rule(Object& parent, Rect rect) { return Box(parent, "Rule", {rect.x, rect.y, rect.w, 2}, kLine); }

Shape& Hexagon(Object& parent, std::string name, Vec2 centre, float height, Paint fill, Paint stroke,
               float strokeWidth) {
  // The rectangle has no size, only a position, so centring in it lays the hexagon around the
  // point.
  const Rect rect = Rect{centre.x, centre.y}.Centred(height * kHexagonWidth, height);
  return Figure(parent, std::move(name), rect, {Outline::Hexagon, fill, stroke, strokeWidth});
}

Text& Label(Object& parent, std::string name, Rect rect, const Words& words, const TextStyle& style) {
  Text& label = parent.AddChild(std::move(name), rect).Add<Text>(style, words.View());
  // A fixed text gets no such component and stays as it is in every language.
  if (words.caption) label.object().Add<Translated>(label, *words.caption);
  return label;
}

Image& Art(Object& parent, std::string name, Rect rect, std::string_view path, Fit fit) {
  return parent.AddChild(std::move(name), rect).Add<Image>(path, fit);
}

Image& Glyph(Object& parent, Rect rect, std::string_view symbol, Color color) {
  Image& image = Art(parent, "Glyph", rect, fmt::format("Ui/Glyph/{}", symbol));
  image.color = color;
  return image;
}

Shape& Bar(Object& parent, std::string name, Rect rect, Paint fill) {
  Object& trough = Panel(parent, std::move(name), rect, {Outline::Cut, kInk, kLine, 2, rect.h / 3});
  // The gap is a fifth of the height, up to 5 pixels. A bar 24 high has a gap of 4.8 and a fill
  // 14.4 high.
  const Rect inside = trough.Area().Inset(std::min(5.0f, rect.h / 5));
  return Figure(trough, "Fill", inside, {.outline = Outline::Cut, .fill = fill, .corner = inside.h / 3});
}

// The two hexagons share a centre and turn opposite ways at different speeds. The strokes scale
// with the height: at 112 the outer one is 8 wide.
Object& Spinner(Object& parent, std::string name, Vec2 centre, float height) {
  Object& spinner = parent.AddChild(std::move(name), Rect{centre.x, centre.y}.Centred(height, height));
  const Vec2 middle = spinner.Area().Centre();
  Hexagon(spinner, "Outer", middle, height, kClear, kBright, height / 14).object().Add<tHexRotation>(150.0f);
  Hexagon(spinner, "Inner", middle, height * 0.55f, kClear, kMagenta, height / 18).object().Add<tHexRotation>(-220.0f);
  return spinner;
}

Object& EmptyNote(Object& parent, std::string name, Rect rect, std::string_view symbol, const Words& words) {
  Object& note = parent.AddChild(std::move(name), rect);
  // Raised by 50 to make room for the text, which starts 90 below this point. The hexagon reaches
  // 70 below it, which leaves 20 between them.
  const Vec2 middle = note.Area().Centre() - Vec2(0, 50);
  Hexagon(note, "Hexagon", middle, 140, kPanel.WithAlpha(0.6f), kLine, 3);
  Glyph(note, Rect{middle.x, middle.y}.Centred(60, 60), symbol, kQuiet);
  Label(note, "Text", {20, middle.y + 90, rect.w - 40, 90}, words, kNote.Sized(28).Centred().Wrapped().FromTop());
  return note;
}

void Badge::SetColor(Color color) const {
  back.style.fill = color;
  // Weighs the channels by how bright they look, green the most. Gold comes to about 0.83 and gets
  // ink; violet comes to about 0.47 and gets the light text.
  text.SetPaint(0.21f * color.r + 0.72f * color.g + 0.07f * color.b > 0.62f ? kInk : kText);
}

Badge Pill(Object& parent, std::string name, Rect rect, const Words& words, Color color) {
  Shape& back = Figure(parent, std::move(name), rect, {.outline = Outline::Rounded, .corner = rect.h / 2});
  // Half the height, but at least 20: a pill 48 high gets size 24, and one 30 high gets 20 instead
  // of 15.
  const TextStyle style = kNumber.Sized(std::max(20.0f, std::round(rect.h / 2))).Centred();
  const Badge pill{back, Label(back.object(), "Text", back.object().Area().Inset(rect.h / 3, 0), words, style)};
  // The figure was made without a fill; this sets it together with a text colour that suits it.
  pill.SetColor(color);
  return pill;
}

Text& LevelLabel(Object& parent, std::string name, Vec2 centre, float fontSize) {
  const Rect rect = Rect{centre.x, centre.y}.Centred(fontSize * 1.3f, fontSize * 1.3f);
  return Label(parent, std::move(name), rect, {}, kNumber.Sized(fontSize).Centred().Spilling());
}

Badge LevelBadge(Object& parent, std::string name, Vec2 centre, float height, Color color) {
  Shape& back = Hexagon(parent, std::move(name), centre, height, color, kText);
  // The text scales with the hexagon: a height of 100 gives size 42.
  const Badge badge{back, LevelLabel(back.object(), "Text", back.object().Area().Centre(), std::round(height * 0.42f))};
  badge.SetColor(color);
  return badge;
}

// Splits the row into two equal columns. The value starts empty, and is aligned right whatever
// style is passed.
Text& Stat(Object& parent, std::string name, Rect rect, const Words& caption, const TextStyle& value) {
  Object& row = parent.AddChild(std::move(name), rect);
  Label(row, "Caption", row.Area().Column(0, 2), caption, kEyebrow.Spaced(0.08f));
  return Label(row, "Value", row.Area().Column(1, 2), {}, value.Right());
}

}  // namespace olvex::ui
