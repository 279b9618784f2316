/*
 * Fills the title page and saves the player's choice. `Start` lists the titles and connects the
 * grid to `AchieveInfoUpdate`, which remembers the selected title and shows its details. The set
 * button leads to `AchieveSetButtonPush`, which starts `SetTitleId`; a flag keeps a second save
 * from starting while one is under way.
 */
#include "Account/Achieve/AchieveSelectManager.h"

#include "Account/Achieve/tAchieveList.h"
#include "Account/User/MyUserData.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/Parse.h"
#include "Common/System/Retry.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/Ui/Lists.h"
#include "Platform/Core/Log.h"

namespace olvex {
namespace {

/// The song in a title's id; empty when the id is too short to hold one.
std::string SongNameChange(std::string_view achieveId) {
  // Drops the first three characters and the last two: `jc_song01` has 9, so 4 are taken from
  // position 3, giving `song`. The shortest id accepted, with 7, gives 2.
  return achieveId.size() < 7 ? "" : std::string(achieveId.substr(3, achieveId.size() - 5));
}

std::string UnlockTermsOf(const AchieveData& title) {
  // The default title and the counts of AJs have no unlock code to put into words.
  if (title.AchieveIndex == 0) return "最初から所持";
  // Tested before the search for `sp`, which looks at the whole id and could also match inside the
  // song's part.
  if (title.AchieveID.starts_with("jc_")) return SongNameChange(title.AchieveID) + " AJ";
  if (Contains(title.AchieveID, "sp")) return "";
  return SongNameChange(title.AchieveID).append(tAchieveList::UnlockMethotToText(title.UnlockMethod));
}

}  // namespace

void AchieveSelectManager::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  std::vector<AchieveItemData> items;
  items.reserve(tAchieveList::achieveDisplayListDatas.size());
  for (const AchieveData* title : tAchieveList::achieveDisplayListDatas) items.push_back({title->AchieveIndex});
  // `items.size()` has to be read here, before the list is moved into the grid.
  refs_.owned.SetText(
      fmt::format("{} / {}", std::ranges::count_if(tAchieveList::achieveDatas, &AchieveData::IsUnlock), items.size()));
  // Connected before the grid gets its items and its first selection, so that selection can
  // already fill the details. The grid passes a row number, which is looked up to get the index
  // into `achieveDatas`.
  refs_.gridView.onSelectionChanged = [this](int index) {
    AchieveInfoUpdate(refs_.gridView.Items()[index].AchieveIndex);
  };
  refs_.gridView.UpdateData(std::move(items));
  ui::SelectByIndexField(refs_.gridView, refs_.selectIndexInputField);
}

void AchieveSelectManager::AchieveInfoUpdate(int achieveIndex) {
  selectIndex_ = achieveIndex;
  // `at` throws for an index outside the catalogue.
  const AchieveData& title = tAchieveList::achieveDatas.at(achieveIndex);
  refs_.unlockBack.Show(title.AchieveID);
  refs_.scrollTextUnlockMethod.TextChangeAuto(UnlockTermsOf(title));
  refs_.setButton.Offer(title.IsUnlock);
}

void AchieveSelectManager::AchieveSetButtonPush() {
  const AchieveData& title = tAchieveList::achieveDatas.at(selectIndex_);
  // Locked titles and taps during a save are ignored here, whatever state the button shows.
  if (title.IsUnlock && !achieveChangeWaitFlg_) StartTask(SetTitleId(title.AchieveID));
}

// Takes the id by value, because the coroutine is suspended during the save and needs a copy of
// its own.
Task<> AchieveSelectManager::SetTitleId(std::string achieveId) {
  // Each round is a write with its own resends.
  constexpr int kRounds = 2;
  achieveChangeWaitFlg_ = true;
  refs_.loadingObj.SetActive(true);
  const bool saved = co_await Retry(
      kRounds, [achieveId] { return MyUserData::cUser().cPlayerDataMgr.ChangeAchieveIdAsync(achieveId, 0); });
  refs_.loadingObj.SetActive(false);
  achieveChangeWaitFlg_ = false;
  // The tab and the grid are refreshed only after a successful save, so on failure they are left
  // as they were.
  if (!saved) {
    co_await MessageBox::Show(MsgId::Message_FFFF0000, {"", ""});
    co_return;
  }
  Log::Debug("{}", achieveId);
  refs_.userTab.AchieveUpdate();
  refs_.gridView.Refresh();
}

}  // namespace olvex
