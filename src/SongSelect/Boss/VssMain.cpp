/*
 * Runs the boss select. Start reads the bosses, turns each into a list row with the player's
 * damage and rewards, and selects the first. VssInput polls for taps and passes them by name to
 * VssMain, which saves the chosen boss and leaves for the menu after a delay. The kakusei flag
 * links the two classes and the cards: it decides which form is drawn and which is taken as
 * partner.
 */
#include "SongSelect/Boss/VssMain.h"

#include "Account/User/MyUserData.h"
#include "Common/Image/BossImage.h"
#include "Common/InfoData/EventInfoManager.h"
#include "Common/SongData/SongData.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Platform/Core/Settings.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

void VssMain::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  refs_.scrollView.OnCellClicked({});
  // Set before ScrollSet fills the list, so that a selection change raised by the filling is
  // handled too. A newly selected boss starts in its awakened form if it has one, and the cards
  // need a refresh because they read the flag only when their content is updated.
  refs_.scrollView.onSelectionChanged = [this](int index) {
    kakusei = refs_.scrollView.Items()[index].Kakusei;
    refs_.scrollView.Refresh();
  };
  BossInfoManager cBossInfoMgr;
  cBossInfoMgr.ReadBossInfo();
  ScrollSet(cBossInfoMgr.cBossInfoList);
}

void VssMain::ScrollSet(const std::vector<BossInfo>& bosses) {
  std::vector<VssItemData> rows;
  for (const BossInfo& boss : bosses) {
    const int damage = MyUserData::cUser().cBossDataMgr.GetBossTotalDamage(boss.bossName);
    rows.push_back({
        .Name = boss.displayBossName,
        .Hp = boss.cBossStatus.hpGauge,
        .Damage = damage,
        .Bossimg = boss.bossName,
        .Jackets = UnlockListGet(boss),
        .Kakusei = boss.CheckAwakeing(damage),
    });
  }
  refs_.scrollView.UpdateData(std::move(rows));
  refs_.scrollView.Jump(0);
}

VssItemData::Rewards VssMain::UnlockListGet(const BossInfo& boss) {
  VssItemData::Rewards rewards;
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (const UnlockTarget chart = EventInfoManager::AnalysisUnlockSongName(boss.cBossStatus.unlockSongName[i])) {
      // A gauge without a reward keeps its empty entry, so the later rewards stay lined up with
      // their gauges.
      rewards[i] = {SongData::GetJacket(chart.songName), chart.eDiff == Difficulty::Insanity};
    }
  }
  return rewards;
}

std::string VssMain::GetBossname() const {
  const VssItemData* boss = refs_.scrollView.GetSelectedItemData();
  return boss != nullptr ? boss->Bossimg : "";
}

void VssMain::ImageChange() {
  kakusei = !kakusei;
  refs_.scrollView.Refresh();
}

void VssMain::SetBoss() {
  const std::string boss = GetBossname();
  if (boss.empty()) {
    // With no boss to select, the saved choice is reset and the scene still changes, only without
    // the animation.
    ySaveData::SaveBossName(ySaveData::kNoset, 0);
    return Invoke(0.5, [this] { ChangeScene(); });
  }
  refs_.decide.SetActive(true);
  refs_.sampleBoss.SetSprite(BossImage::GetBossImage(boss));
  refs_.sampleAnimator.SetTrigger("Sample");
  ySaveData::SaveBossName(boss, refs_.scrollView.SelectCellNum());
  // The delay of 0.7 seconds outlasts the 0.6 second looming animation.
  Invoke(0.7, [this] { ChangeScene(); });
}

void VssMain::ChangeScene() { refs_.fade.SceneChange(SceneName::Menu); }

void VssInput::PertnerEnter() { refs_.fade.SceneChange(SceneName::PartnerSelect); }

void VssInput::Update() {
  taps_.Poll([this](const Object& area) { Tap(area.name); });
}

void VssInput::Tap(std::string_view name) {
  if (name == "Enter") refs_.vSSelectManager.SetBoss();
  if (name == "Menu") refs_.sceneChangeCamera.SceneChange(SceneName::Menu);
  if (name == "Help") Desktop::OpenUrl(Settings::Instance().bossHelpPage);
  if (name == "PertnerEnter") TakeAsPartner();
}

void VssInput::TakeAsPartner() {
  const std::string boss = refs_.vSSelectManager.GetBossname();
  if (boss.empty()) return;
  // The "+" marks the awakened form, as in the picture names on the cards. It must be saved before
  // ChangePartner, which is given no name.
  ySaveData::SavePartnerName(refs_.vSSelectManager.kakusei ? boss + "+" : boss);
  refs_.pertnerChara.ChangePartner();
}

}  // namespace olvex
