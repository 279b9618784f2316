/*
 * Lays out two views about moving an account: a strip that another page can carry, and a full page
 * of three steps with a login button. Both only build objects and wire taps; the strip's behaviour
 * lives in DataTransferInfomation, and the page's login button opens the window of the account
 * panel that comes with its header.
 */
#include "Account/DataTransfer/DataTransferInfomation.h"
#include "Account/MyPage/tMyPage.h"
#include "Account/Profile/ProfileHeader.h"
#include "Account/ProfileScenes.h"
#include "Account/User/MyUserData.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

// Positions inside the card are relative to it, and its width depends on the column split, so
// centred parts are derived from card.rect.w. `step` counts from 0 and is shown from 1.
void AddStep(Object& root, int step, std::string_view symbol, const ui::Words& heading, const ui::Words& text) {
  Object& card = ui::Panel(root, fmt::format("Step {}", step + 1), Rect{64, 268, 1792, 640}.Column(step, 3, 24));
  const Vec2 emblem{card.rect.w / 2, 210};
  ui::Label(card, "Number", {36, 28, 300, 36}, fmt::format("STEP {}", step + 1),
            ui::kEyebrow.Sized(26).Painted(ui::kCyan));
  ui::Hexagon(card, "Emblem", emblem, 230, ui::kRaised, ui::kCyan, 3);
  ui::Glyph(card, Rect{emblem.x, emblem.y}.Centred(96, 96), symbol);
  ui::Label(card, "Heading", {36, 356, card.rect.w - 72, 60}, heading, ui::kStrong.Sized(38).Centred());
  ui::Label(card, "Text", {44, 432, card.rect.w - 88, 180}, text, ui::kNote.Sized(28).Wrapped().FromTop().Centred());
}

}  // namespace

void AddDataTransferNotice(ui::Page& page, tPopUpMenu& popUpMenu) {
  using Notice = DataTransferInfomation;
  Object& strip =
      ui::Panel(page.root, "TransferNotice", {64, 982, 1792, 88}, ui::look::Edged(ui::look::kSunken, ui::kCyan));
  ui::Glyph(strip, {24, 22, 44, 44}, "Info", ui::kCyan);
  ui::Label(strip, "Lead", {84, 0, 740, 88}, Caption("With an account, your records follow you to any device."),
            ui::kBody.Sized(26));
  // Created before the component, whose Refs need it, so its handler can only be attached
  // afterwards. That handler drops the new value because OnChangeToggle reads it from the toggle.
  Toggle& toggle = ui::CheckBox(strip, "TransferToggle", {850, 8, 350, 72}, Caption("Don't show again"));
  auto& notice = strip.Add<Notice>({.popUpMenu = popUpMenu, .fade = page.fade, .toggle = toggle});
  toggle.onChanged = [&notice](bool) { notice.OnChangeToggle(); };
  // The caption is chosen once, while the strip is built; either way the tap runs the same
  // handler. The buttons stand 12 apart: 1212 + 220 + 12 = 1444, and 1444 + 240 + 12 = 1696.
  ui::TextButton(strip, "NoticeRegister", {1212, 8, 220, 72},
                 MyUserData::IsAutoLoginMode() ? Caption("My account") : Caption("Sign up"))
      .OnTap(notice, &Notice::OnClickRegistButton);
  ui::TextButton(strip, "NoticeTransfer", {1444, 8, 240, 72}, Caption("Transfer data"))
      .OnTap(notice, &Notice::OnClickTransferButton);
  ui::GlyphButton(strip, "NoticeClose", {1696, 8, 88, 72}, "Close").OnTap(notice, &Notice::OnClickCloseButton);
}

void BuildDataTransferScene(Scene& scene) {
  ui::Page page(scene, "TRANSFER", Caption("Moving to another device"));
  page.BackTo(SceneName::Menu);
  const ProfileHeader header = AddProfileHeader(page);
  ui::Label(page.root, "Lead", {64, 148, 1792, 96},
            Caption("Your records live in your account. To move them, just log in."), ui::kStrong.Sized(42).Centred());
  AddStep(page.root, 0, "Person", Caption("Register on the old device"),
          Caption("If you have no account yet, make one from the menu at the top right."));
  AddStep(page.root, 1, "Lock", Caption("Log in on the new one"), Caption("Use the same e-mail address and password."));
  AddStep(page.root, 2, "Play", Caption("Play on"),
          Caption("Scores, songs, titles and boxes come with you. Settings stay with each device."));
  ui::PrimaryButton(page.root, "OpenLogin", ui::kPrimaryAction, Caption("LOG IN"))
      .OnTap(header.myPage, &tMyPage::LoginWindowOpen);
}

}  // namespace olvex
