#pragma once

#include <optional>
#include <string>

#include "Common/Ui/Caption.h"
#include "Common/Ui/Palette.h"
#include "Platform/Draw/Image.h"
#include "Platform/Text/Text.h"

/// The pieces that only show something. Each adds a named child to `parent`.
namespace olvex::ui {

/// A fixed text, or a caption, which follows the language.
struct Words {
  Words(const char* text = "") : fixed(text) {}
  Words(std::string text) : fixed(std::move(text)) {}
  Words(std::string_view text) : fixed(text) {}
  Words(Caption text) : caption(text) {}

  std::string_view View() const { return caption ? caption->View() : fixed; }

  std::string fixed;
  std::optional<Caption> caption;
};

Shape& Figure(Object& parent, std::string name, Rect rect, const ShapeStyle& style);
/// A figure to put things on.
Object& Panel(Object& parent, std::string name, Rect rect, const ShapeStyle& style = look::kPlain);
Shape& Box(Object& parent, std::string name, Rect rect, Paint fill);
/// A fill over the whole of `cover`, the child "Ground", that goes on into the bars beside the canvas wherever
/// `cover` reaches the canvas' edge. Give it first, so that it lies under the rest.
Shape& Ground(Object& cover, Paint fill);
/// A thin line along the top of `rect`.
Shape& Rule(Object& parent, Rect rect);
Shape& Hexagon(Object& parent, std::string name, Vec2 centre, float height, Paint fill, Paint stroke = kClear,
               float strokeWidth = 2);

Text& Label(Object& parent, std::string name, Rect rect, const Words& words = {}, const TextStyle& style = kBody);
/// A picture by resource path.
Image& Art(Object& parent, std::string name, Rect rect, std::string_view path = {}, Fit fit = Fit::Contain);
/// One of the symbols in Ui/Glyph.
Image& Glyph(Object& parent, Rect rect, std::string_view symbol, Color color = kText);

/// A trough; set the `fillAmount` of what it returns.
Shape& Bar(Object& parent, std::string name, Rect rect, Paint fill = kBright);
/// A turning hexagon, for something that is loading.
Object& Spinner(Object& parent, std::string name, Vec2 centre, float height);
/// What a list shows in place of rows: a symbol over a line of text, the child "Text".
Object& EmptyNote(Object& parent, std::string name, Rect rect, std::string_view symbol, const Words& words);

/// A text on a coloured figure.
struct Badge {
  Shape& back;
  Text& text;

  Object& object() const { return back.object(); }
  /// Chooses ink or white for the text, whichever reads better.
  void SetColor(Color color) const;
};

Badge Pill(Object& parent, std::string name, Rect rect, const Words& words = {}, Color color = kGold);
/// A hexagon for a chart's level; give its text `SetRichText(LevelText(level))`.
Badge LevelBadge(Object& parent, std::string name, Vec2 centre, float height, Color color = kViolet);
/// The text of a level alone, in the narrow area that its raised plus is placed by.
Text& LevelLabel(Object& parent, std::string name, Vec2 centre, float fontSize);

/// A quiet caption at the left of `rect` and a value at its right. Returns the value.
Text& Stat(Object& parent, std::string name, Rect rect, const Words& caption, const TextStyle& value = kNumber);

}  // namespace olvex::ui
