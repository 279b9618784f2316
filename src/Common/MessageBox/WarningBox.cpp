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
  Invoke(0.5, [this, notice = ++notice_] { flgMessageClose_ |= notice == notice_; });
}

void WarningBox::Update() {
  if (!flgWarning_ || !flgMessageClose_ || !Input::AnyTouch()) return;
  flgMessageClose_ = false;
  Invoke(0.1, [this, notice = notice_] {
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
  ui::Modal& box = ui::Notice(root, "InfoBox", {}, 40);
  box.object().order = ui::kDialogOrder;
  Text& text = *box.Body().Find("Text")->Get<Text>();
  ui::Label(box.Body(), "Hint", {0, box.Body().rect.h - 30, box.Body().rect.w, 30}, Caption("Tap to close"),
            ui::kNote.Centred());
  return root.Add<WarningBox>({.InfoBox = box, .InfoText = text});
}

}  // namespace olvex
