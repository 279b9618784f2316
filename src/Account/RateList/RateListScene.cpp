/*
 * Lays out the rating page, with a summary card at the left and the chart list at the right. The
 * list is built first, because RateCheckMain needs a reference to it, and the card in turn needs
 * RateCheckMain for its display switch.
 */
#include "Account/Partner/PertnerChara.h"
#include "Account/Profile/ProfileHeader.h"
#include "Account/Profile/UserInfo.h"
#include "Account/ProfileScenes.h"
#include "Account/RateList/RateCheckMain.h"
#include "Account/User/MyUserData.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

constexpr Rect kRows{648, 148, 1208, 888};
constexpr float kRowHeight = 100;

void BuildSummary(Object& root, RateCheckMain& list) {
  Object& card = ui::Panel(root, "Summary", {64, 148, 560, 888});
  ui::Label(card, "Caption", {36, 32, 488, 32}, "RATING", ui::kEyebrow);
  ShowRating(ui::Label(card, "Total", {36, 64, 488, 130}, {}, ui::kNumber.Sized(116)), UserInfo::_Rate());
  ui::Label(card, "About", {36, 200, 488, 110},
            Caption("The sum of your 40 best chart rates.\nHigh scores on hard charts raise it."),
            ui::kNote.Wrapped().FromTop());
  Image& partner = ui::Art(card, "Partner", {60, 290, 440, 440});
  partner.object().Add<PertnerChara>(partner);

  Dropdown& unit = ui::Tabs(card, "RateDisplay", {28, 772, 504, 88}, {Caption("As rating"), Caption("Per chart")});
  // Tab 0 stands for isTotal. The flag is static and outlives the page, so the tab is set from it,
  // and without a notice, which would flip it.
  unit.SetValueWithoutNotify(RateCheckMain::isTotal ? 0 : 1);
  // Flips the flag whatever tab is named, so each notice has to mean a real change.
  unit.onChanged = [&list](int) { list.DisplayRateValueChange(); };
}

}  // namespace

void BuildRateListScene(Scene& scene) {
  ui::Page page(scene, "RATING", Caption("The charts behind your rating"));
  page.BackTo(SceneName::Menu);
  AddProfileHeader(page);
  tBGMPlayer::Instance().TitleMusicPlay();

  auto& rows = ui::List<RateCheckItemData>(
      page.root, "Charts", kRows, {.cell = {kRows.w, kRowHeight}, .fillsArea = true}, ui::CellOf<RateCheckCell>);
  BuildSummary(page.root, page.root.Add<RateCheckMain>(rows));
  // The note takes the rectangle of the list, which has no rows in this case.
  if (MyUserData::cUser().cRateMgr.GetBestRate().empty()) {
    ui::EmptyNote(page.root, "Empty", kRows, "Note", Caption("Log in and play to earn a rating."));
  }
}

}  // namespace olvex
