#include "Result/Sharing/tClipboadFade.h"

#include "Common/Ui/Page.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

void tClipboadFade::Copy(std::string_view text) {
  Desktop::CopyToClipboard(text);
  object().alpha = alpha = 1;
  object().SetActive(true);
}

void tClipboadFade::Update() {
  constexpr float kFadePerSecond = 0.5f;
  alpha -= kFadePerSecond * Time::Delta();
  object().alpha = std::max(alpha, 0.0f);
  if (alpha > 0) return;
  alpha = 1;
  object().SetActive(false);
}

tClipboadFade& AddClipboardNotice(Object& parent) {
  const Rect rect{ui::kActions.x + 24, ui::kActions.y - 44, 258, 54};
  Object& notice = ui::Pill(parent, "Copied", rect, Caption("Copied"), ui::kCyan).object();
  notice.order = ui::kWindowOrder;
  notice.SetActive(false);
  return notice.Add<tClipboadFade>();
}

}  // namespace olvex
