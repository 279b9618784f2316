/*
 * Shows a modal with one of three hints, chosen by a count in the preferences that
 * WindowInitialize reads and then raises by one, so that the wording moves on from one
 * initialization to the next.
 */
#include "Result/Event/RestUnlockHintWindow.h"

#include "Common/Ui/Caption.h"
#include "Platform/Device/Preferences.h"

namespace olvex {

void RestUnlockHintWindow::WindowInitialize() {
  constexpr const char* kCountKey = "RestHintCount";
  constexpr std::array kHints{
      Caption("Why not take a break?"),
      Caption("Are your hands getting tired?\nResting now and then matters too."),
      Caption("Tapping notes is tiring, isn't it?\nThere is time, too, for simply watching a chart flow by."),
  };
  const int shown = Preferences::GetInt(kCountKey, 0);
  // Only 0 and 1 are used as an index. Any other count, be it 2, 50 or a negative one, takes the
  // last hint, so a stored value cannot reach outside the array.
  hintText_.SetText(shown == 0 || shown == 1 ? kHints[shown] : kHints.back());
  Preferences::SetInt(kCountKey, shown + 1);
}

RestUnlockHintWindow& AddRestHintWindow() {
  ui::Modal& window = ui::Window(Scene::Instance().Canvas(), "RestHint", {1160, 500});
  Object& body = window.Body();
  ui::Glyph(body, {500, 6, 72, 72}, "Info", ui::kCyan);
  Text& text = ui::Label(body, "HintText", {0, 96, body.rect.w, 190}, {}, ui::kBody.Sized(34).Centred().Wrapped());
  auto& hint = window.object().Add<RestUnlockHintWindow>(window, text);
  ui::PrimaryButton(body, "HintOk", {336, 316, 400, 96}, "OK").OnTap(hint, &RestUnlockHintWindow::WindowClose);
  window.Open();
  return hint;
}

}  // namespace olvex
