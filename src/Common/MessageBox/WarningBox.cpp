/*
 * Shows a notice that a tap closes, and builds its window. `Info` opens the box and arms closing
 * after a delay, and `Update` then waits for a touch and closes it a moment later. Both delays
 * carry the number of their notice, so a timer left from an earlier one does nothing.
 */
#include "Common/MessageBox/WarningBox.h"

#include "Platform/Core/Settings.h"
#include "Platform/Input/Input.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

void WarningBox::Info(std::string_view infoText) {
  refs_.InfoText.SetText(infoText);
  refs_.InfoBox.Open();
  flgWarning_ = true;
  flgMessageClose_ = false;
  // Touches in the first half second are ignored, so the tap that led here does not close it. If
  // notice 2 replaces notice 1 in that time, the first timer finds 1 != 2 and leaves the flag as
  // it was.
  Invoke(0.5, [this, notice = ++notice_] { flgMessageClose_ |= notice == notice_; });
}

void WarningBox::Update() {
  if (!flgWarning_ || !flgMessageClose_ || !Input::AnyTouch()) return;
  // Cleared at once, so that a finger held over several frames starts one closing timer and not
  // one for each frame.
  flgMessageClose_ = false;
  Invoke(0.1, [this, notice = notice_] {
    // A notice shown within the 0.1 seconds keeps the box open.
    if (notice != notice_) return;
    refs_.InfoBox.Close();
    flgWarning_ = false;
  });
}

void WarningBox::VerWarningStoreButtonOnClick() {
  Desktop::OpenUrl(Settings::Instance().iosStorePage);
  Desktop::OpenUrl(Settings::Instance().storePage);
}

WarningBox& AddWarningBox(Scene& scene) {
  Object& root = scene.Canvas().AddChild("WarningBox");
  ui::Modal& box = ui::Window(root, "InfoBox", {1040, 480});
  box.object().order = ui::kDialogOrder;
  Object& body = box.Body();
  // Marked like the message boxes, so that a notice reads as one and not as an empty panel.
  Object& emblem = ui::Hexagon(body, "Emblem", {body.rect.w / 2, 52}, 112, ui::kInk, ui::kCyan, 3).object();
  ui::Glyph(emblem, emblem.Area().Centred(56, 56), "Info", ui::kCyan);
  Text& text =
      ui::Label(body, "Text", {0, 124, body.rect.w, body.rect.h - 174}, {}, ui::kBody.Sized(34).Centred().Wrapped());
  ui::Label(body, "Hint", {0, body.rect.h - 34, body.rect.w, 34}, Caption("Tap to close"), ui::kNote.Centred());
  return root.Add<WarningBox>({.InfoBox = box, .InfoText = text});
}

}  // namespace olvex
