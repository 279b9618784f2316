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
  Glyph(root, root.Area().Centred(40, 40).Moved(0, -50), "Warning", kOrange);
}

}  // namespace olvex::ui
