/*
 * Builds the note out of a spinner and a line of text, and on failure turns the same place into an
 * orange warning.
 */
#include "Common/Ui/LoadingNote.h"

namespace olvex::ui {

LoadingNote::LoadingNote(Object& parent, std::string name, Rect rect)
    : root(parent.AddChild(std::move(name), rect)),
      text(Label(root, "Text", {20, rect.h / 2 + 40, rect.w - 40, 90}, Caption("Asking the server..."),
                 kNote.Sized(28).Centred().Wrapped().FromTop())) {
  Spinner(root, "Spinner", root.Area().Centre() - Vec2(0, 50), 110);
}

void LoadingNote::Fail(const Words& reason) const {
  text.SetText(reason.View());
  text.SetPaint(kOrange);
  // The name has to match the one the constructor gives the spinner, whose centre also places the
  // warning.
  Object& spinner = *root.Find("Spinner");
  spinner.SetActive(false);
  Hexagon(root, "Hexagon", spinner.rect.Centre(), 140, kPanel.WithAlpha(0.6f), kOrange, 3);
  Glyph(root, spinner.rect.Centred(60, 60), "Warning", kOrange);
}

}  // namespace olvex::ui
