#include "Result/Unlock/tAchievementUnlock.h"

#include "Account/Achieve/tAchieveList.h"
#include "Account/User/MyUserData.h"
#include "Common/Ui/Kit.h"
#include "Result/Frame/SaveFailure.h"

namespace olvex {

void tAchievementUnlock::AchieveUnlock(std::string_view achieveID, std::string_view songName) {
  Unlock(tAchieveList::Find(achieveID), songName);
}

void tAchievementUnlock::AchieveUnlockContains(std::string_view achieveID, std::string_view songName) {
  Unlock(tAchieveList::FindContaining(achieveID), songName);
}

void tAchievementUnlock::Unlock(const AchieveData* row, std::string_view songName) {
  const UserController& user = MyUserData::cUser();
  if (row == nullptr || !user.isLogin() || user.cAchieveDataMgr.ExistsAchieve(row->AchieveID)) {
    if (row != nullptr && user.isLogin()) Log::Debug("{}は既に解禁済みです", row->AchieveID);
    object().SetActive(false);
    object().Destroy();
    return;
  }
  Log::Debug("{}を解禁します", row->AchieveID);
  refs_.animator.SetTrigger("Open");
  StartTask(AchieveUnlockAsync(row->AchieveID,
                               fmt::format("{}{}", songName, tAchieveList::UnlockMethotToText(row->UnlockMethod))));
}

Task<> tAchievementUnlock::AchieveUnlockAsync(std::string unlockAchieveID, std::string condition) {
  const bool stored =
      co_await SaveFailure::Watch(MyUserData::cUser().cAchieveDataMgr.SaveAchievementIdAsync(unlockAchieveID, 0));
  unlockCompliteFlg_ = true;
  if (!stored) {
    WindowClose();
    co_return;
  }
  refs_.loadingObj.SetActive(false);
  refs_.announcement.SetActive(true);
  refs_.achieve.Show(unlockAchieveID);
  refs_.unlockMethod.TextChangeAuto(condition);
}

void tAchievementUnlock::WindowClose() {
  if (!unlockCompliteFlg_) return;
  object().takesTouches = false;
  refs_.animator.SetTrigger("Close");
  Invoke(0.25, [this] { object().Destroy(); });
}

tAchievementUnlock& AddAchievementPopUp() {
  // Each new pop-up lies a little off the one before, so that a pile of them looks like one.
  Object& canvas = Scene::Instance().Canvas();
  const auto below = std::ranges::count_if(
      canvas.Children(), [](const auto& child) { return child->name == "TitleUnlock" && child->IsActiveSelf(); });
  const float shift = 7.0f * std::min<float>(below, 2);
  Object& card = ui::Panel(canvas, "TitleUnlock", Rect{560, 6, 610, 132}.Moved(shift, shift),
                           {Outline::Cut, ui::kPanel, ui::kGold, 3});
  card.order = ui::kPopUpOrder;
  card.Add<Blocker>();

  const auto pose = [&card](float shown) {
    card.alpha = shown;
    card.position.y = -80 * (1 - shown);
  };
  Object& announcement = card.AddChild("Announcement");
  announcement.SetActive(false);
  ui::Label(announcement, "Heading", {26, 12, 160, 40}, Caption("NEW TITLE"),
            ui::kEyebrow.Spaced(0.08f).Painted(ui::kGold));
  auto& popUp = card.Add<tAchievementUnlock>({
      .loadingObj = ui::Spinner(card, "Saving", card.Area().Centre(), 72),
      .announcement = announcement,
      .animator = card.Add<Animator>()
                      .Define({.name = "Open", .seconds = 0.3f, .pose = [pose](float t) { pose(Ease::OutCubic(t)); }})
                      .Define({.name = "Close", .pose = [pose](float t) { pose(1 - t); }}),
      .achieve = TitlePlate(announcement, "Title", {24, 60, 476, 54}),
      .unlockMethod = ui::Marquee(announcement, "Condition", {190, 12, 310, 40}, ui::kNote.Sized(22).Right()),
  });
  ui::GlyphButton(announcement, "TitleClose", {516, 28, 76, 76}, "Close")
      .OnTap(popUp, &tAchievementUnlock::WindowClose);
  return popUp;
}

void GrantAchievements(std::string_view songID, std::string_view difficulty, const RhythmResult& play, Medal medal,
                       std::string_view songName) {
  for (const std::string& id : tAchieveList::ResultUnlockCheck(songID, difficulty, play, medal)) {
    AddAchievementPopUp().AchieveUnlock(id, songName);
  }
}

}  // namespace olvex
