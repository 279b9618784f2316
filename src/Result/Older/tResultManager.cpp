/*
 * Runs the older song result together with its boss fight or, in an EX track, its mission. `Begin`
 * fills the whole screen from the statics and then starts `SaveAndReveal`. That flow saves the
 * score, boss damage, mission and lamp charge in turn, and only afterwards reveals the score, the
 * mission gauge and the buttons. `damage_` is shared between the steps: it starts as the boss
 * damage, and `SaveMission` replaces it with the mission's.
 */
#include "Result/Older/tResultManager.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/PlayMode.h"
#include "Result/Frame/SaveFailure.h"
#include "Result/Sharing/tShare.h"
#include "Result/SinglePlay/PlayRewards.h"
#include "Result/Unlock/tAchievementUnlock.h"

namespace olvex {
namespace {

bool IsExTrack() { return IsPlayMode(PlayModes::ExTrack); }

/// A boss counts as chosen whether or not the table has it.
bool IsBossChosen() { return ySaveData::LoadBossName() != ySaveData::kNoset; }

int MissionProgress() {
  return MyUserData::cUser().cMissionDataMgr.GetMissionData(SelectToGameDatas::SongDataName).Progress;
}

void LogReward(std::string_view unlockName) { Log::Debug("{}を解禁しようとするよ", unlockName); }

}  // namespace

bool tResultManager::HasPlay() const {
  return IsPlayMode(PlayModes::Normal, PlayModes::NormalGauge, PlayModes::ExTrack, PlayModes::LbJudge);
}

std::string tResultManager::ShareText() const { return tShare::SongText(); }

void tResultManager::Begin() {
  cBossInfoMgr_.ReadBossInfo();
  // The table has to be read before it is searched. An EX track looks up no boss, which leaves the
  // panel to the mission and keeps boss damage from being saved.
  if (!IsExTrack()) boss_ = cBossInfoMgr_.FindBossInfo(ySaveData::LoadBossName());
  damage_ = PlayRewards::GetBossDamage(result.score, Played::Boost);
  BossDamage();
  // One panel serves the boss and, in an EX track, the song's mission.
  const GaugeWindow& panel = widgets_.bossObj;
  panel.window.Title().SetText(IsExTrack() ? "EX MISSION" : "VS BOSS");
  if (IsExTrack()) panel.SetMission(Played::SongDataName, MissionProgress());
  if (IsBossChosen()) panel.window.Open();
  widgets_.retryObj.SetActive(!IsExTrack());
  // Higher scores light the lamps only with the charge that the save flow stores.
  if (result.score <= 699'999) widgets_.exCounter.ExCountSet();

  screen.song.ShowSong(Played::SongDisplayName, Played::SongDataName, Played::Lv, Played::Diffculty, Played::Ex);
  // Works out the medal that the achievements and the save below pass on, so it comes before both.
  // The best is read before this play is saved.
  SetUp(Played::SongDataName, StoredBest(SongPlayMode::Regular, Played::Diffculty, Played::SongNumber()));
  GrantAchievements(Played::SongDataName, Name(Played::Diffculty), result, clearStatus, Played::SongDisplayName);
  StartTask(Guarded(SaveAndReveal()));
}

void tResultManager::BossDamage() const {
  // Indexed by gauge, so it needs at least `BossInfo::kGauges` names.
  constexpr std::array kStages{"水色", "緑色", "黄色", "赤", "ゴール"};
  const int dealt = boss_ ? MyUserData::cUser().cBossDataMgr.GetBossTotalDamage(boss_->bossName) : 0;
  widgets_.bossObj.SetBoss(boss_, dealt);
  if (boss_ == nullptr) return;
  // `needed` adds up the gauges so far, as damage carries over from one to the next. With gauges
  // of 100 and 200, 50 dealt before and 60 now, 110 empties the first but falls short of the 300
  // for the second.
  for (int gauge = 0, needed = 0; gauge < BossInfo::kGauges; ++gauge) {
    needed += boss_->cBossStatus.hpGauge[gauge];
    if (dealt + damage_ < needed) break;
    Log::Debug("{}", kStages[gauge]);
    LogReward(boss_->cBossStatus.unlockSongName[gauge]);
  }
}

Task<> tResultManager::SaveAndReveal() {
  bool missionAdvanced = false;
  try {
    missionAdvanced = co_await SaveProcessAsync();
  } catch (const std::exception&) {
    // A flow that breaks off still shows the result and its buttons, and the panel would cover them.
    widgets_.bossObj.anim.SetTrigger("BossClose");
    // Passed on to `Guarded`, which reports the failure and shows the score and the buttons.
    throw;
  }
  // Gives the panel time to be read before the score appears, and is skipped where there is no
  // boss or mission to look at.
  if (MyUserData::IsAutoLoginMode() && (IsBossChosen() || IsExTrack())) co_await Delay(3);
  screen.loadingObj.SetActive(false);
  co_await RevealScore();
  if (missionAdvanced) co_await RunMissionGauge();
  co_await RevealButtons();
  widgets_.bossObj.anim.SetTrigger("BossClose");
}

// Saves in a fixed order and gives true only if a mission was moved on. A save answered with false
// does not hold up the later ones, but an exception ends the whole chain.
Task<bool> tResultManager::SaveProcessAsync() {
  const SongPlayMode family = IsPlayMode(PlayModes::LbJudge) ? SongPlayMode::LBJudge : SongPlayMode::Regular;
  co_await SaveScore(family, Played::Diffculty, Played::SongNumber(), false);
  // Without auto login just the score is attempted; boss, mission and lamps are left as they are.
  if (!MyUserData::IsAutoLoginMode()) co_return false;

  if (boss_ != nullptr && damage_ != 0) {
    co_await SaveFailure::Watch(MyUserData::cUser().cBossDataMgr.SaveTotalDamageAsync(boss_->bossName, damage_, 0));
  }
  // The conditions are tested from left to right, so the mission is saved only for a cleared EX
  // track.
  const bool missionAdvanced = IsExTrack() && result.isClear && co_await SaveMission();
  co_await SaveFailure::Watch(widgets_.exCounter.ExCountAdd(tExCounter::kPlayCharge));
  co_return missionAdvanced;
}

Task<bool> tResultManager::SaveMission() {
  MissionDataManager& missions = MyUserData::cUser().cMissionDataMgr;
  const int remProgress = missions.GetMissionData(Played::SongDataName).Progress;
  // From here on `damage_` is the mission's step, and `RunMissionGauge` counts the gauge down by
  // it.
  damage_ = EventToGameDatas::ClearDamage;
  const int progress = AddWithin(remProgress, damage_);
  if (!co_await SaveFailure::Watch(missions.SaveMissionData(Played::SongDataName, progress, 0))) co_return false;
  // The panel gets the progress from before this play, so that the gauge still has the new part to
  // run through.
  widgets_.bossObj.SetMission(Played::SongDataName, remProgress);
  if (progress >= PlayRewards::MAX_PROGRESS) LogReward(Played::SongDataName);
  co_return true;
}

// Runs only after a mission has been stored. The gauge loses one point per frame, so a damage of
// 30 takes 30 frames, and the buttons wait until it is done.
Task<> tResultManager::RunMissionGauge() const {
  co_await Delay(1.5);
  widgets_.bossObj.anim.SetTrigger("BossOpen");
  widgets_.bossObj.ShowBlow(damage_);
  for (int point = 0; point < damage_; ++point) {
    widgets_.bossObj.cHitPointGauge.num -= 1;
    co_await NextFrame();
  }
}

}  // namespace olvex
