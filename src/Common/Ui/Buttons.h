#pragma once

#include "Common/Ui/Widgets.h"
#include "Platform/Controls/Button.h"

/// Each button's object carries its `Shape`, and its label is the child "Text".
namespace olvex::ui {

Button& TextButton(Object& parent, std::string name, Rect rect, const Words& words,
                   const ShapeStyle& style = look::kPlain);
Button& PrimaryButton(Object& parent, std::string name, Rect rect, const Words& words);
Button& GlyphButton(Object& parent, std::string name, Rect rect, std::string_view symbol);
/// A symbol with a label beside it.
Button& LinkButton(Object& parent, std::string name, Rect rect, std::string_view symbol, const Words& words);

struct TileLook {
  std::string_view picture;
  Words heading;
  Words caption;
  Color edge = kCyan;
};

/// A picture with a heading, as on the menu.
Button& Tile(Object& parent, std::string name, Rect rect, const TileLook& tile);

Text& LabelOf(const Button& button);
/// Switches a plain button, or a list cell with a `Shape`, to the selected look and back.
void SetSelected(Object& object, bool selected);

}  // namespace olvex::ui
