/*
 * Builds one window with two alternative contents, for wearing an emblem and for taking it off,
 * and lets `WindowInitialized` choose between them. Both confirm buttons end in `Wear`, where
 * grade 0 stands for no emblem. Call `WindowInitialized` on the component that `AddEmblemWindow`
 * returns: before that, neither content has been hidden and the grade is 0.
 */
#include "Account/Profile/EmblemUpdate.h"

#include "Account/Profile/tUserTab.h"
#include "Account/User/MyUserData.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/Parse.h"

namespace olvex {

// The id is kept as text; text that does not parse as a number counts as no emblem.
int EmblemUpdate::WornDan() { return ParseInt(MyUserData::cUser().cPlayerDataMgr.cPlayerData.DanIconID).value_or(0); }

void EmblemUpdate::WindowInitialized(int danCount, bool isRemove) {
  refs_.updateObj.SetActive(!isRemove);
  refs_.removeObj.SetActive(isRemove);
  displayDanCount_ = danCount;
  if (!isRemove) refs_.emblem.Show(danCount);
}

void EmblemUpdate::windowClose() { object().Get<ui::Modal>()->Dismiss(); }

Task<> EmblemUpdate::Wear(int dan) {
  if (!co_await MyUserData::cUser().cPlayerDataMgr.ChangeDanIconIdAsync(std::to_string(dan), 0)) {
    // The window stays open after a failure, so the player can try again or cancel.
    co_await MessageBox::Show(MsgId::Message_FFFF0000);
    co_return;
  }
  // The scene may have no such strip, and then there is nothing to refresh.
  if (auto* strip = Scene::Find<tUserTab>("UserTab")) strip->EmblemUpdate();
  windowClose();
}

EmblemUpdate& AddEmblemWindow() {
  constexpr Rect kQuestion{0, 310, 912, 70};
  constexpr Rect kConfirm{472, 414, 400, 96};
  const TextStyle style = ui::kBody.Sized(34).Centred();

  ui::Modal& window = ui::Window(Scene::Instance().Canvas(), "EmblemWindow", {1000, 690}, Caption("DAN EMBLEM"));
  Object& update = window.Body().AddChild("Update");
  Object& remove = window.Body().AddChild("Remove");
  // Added to the window's own object, because `windowClose` looks for the `Modal` there.
  auto& emblem = window.object().Add<EmblemUpdate>({
      .emblem = DanEmblem(update, "Emblem", {306, 0, 300, 300}),
      .updateObj = update,
      .removeObj = remove,
  });
  ui::Label(update, "Text", kQuestion, Caption("Wear this emblem on your profile?"), style);
  ui::PrimaryButton(update, "EmblemSet", kConfirm, "OK").OnTap(emblem, &EmblemUpdate::DanSetButtonPush);

  ui::Hexagon(remove, "Socket", {456, 150}, 240, ui::kInk, ui::kLine, 4);
  ui::Glyph(remove, {406, 100, 100, 100}, "Minus", ui::kQuiet);
  ui::Label(remove, "Text", kQuestion, Caption("Take off the emblem you are wearing?"), style);
  ui::TextButton(remove, "EmblemRemove", kConfirm, Caption("TAKE OFF"), ui::look::kDanger)
      .OnTap(emblem, &EmblemUpdate::DanRemoveButtonPush);

  // Placed in the body itself, so it serves both contents. It stands left of the confirm button,
  // at x 472 - 432 = 40.
  ui::TextButton(window.Body(), "EmblemCancel", kConfirm.Moved(-432, 0), Caption("CANCEL"))
      .OnTap(emblem, &EmblemUpdate::windowClose);
  window.Open();
  return emblem;
}

}  // namespace olvex
