#pragma once

#include "Result/ExCounter/tExCounter.h"
#include "Result/SinglePlay/BossWindow.h"
#include "Result/SinglePlay/MissionWindow.h"
#include "Result/SinglePlay/SinglePlayResult.h"
#include "Result/Unlock/SongUnlock.h"

namespace olvex {

/// Saves all that one song has earned a logged-in player, and then shows it, one window after another.
class ResultController final : public SinglePlayResult {
 public:
  struct Widgets {
    BossWindow& cBossWindow;
    MissionWindow& cMissionWindow;
    tExCounter& exCounter;
  };

  ResultController(Refs refs, Widgets widgets) : SinglePlayResult(refs), widgets_(widgets) {}

 private:
  /// What was stored, and so may be announced.
  struct Stored {
    bool damage = false;
    bool progress = false;
    std::optional<SongUnlock> unlock;
  };

  void AwakeProcess() override;
  Task<> MainProcessAsync() override;
  Task<Stored> SaveRewards();
  Task<> SubmitScore();
  Task<> Announce(Stored stored);

  int DamageBefore() const { return cBeforeUserCtrl.cBossDataMgr.GetBossTotalDamage(boss_->bossName); }
  int ProgressBefore() const { return cBeforeUserCtrl.cMissionDataMgr.GetMissionData(missionId_).Progress; }
  bool IsClearedExTrack() const { return playmode == PlayModes::ExTrack && Play().isClear; }
  bool IsRunBossProcess() const;
  bool IsRunMissionProcess() const;
  bool IsSaveAddExCount() const;
  std::optional<SongUnlock> CheckUnlockSong() const;

  Widgets widgets_;
  BossInfoManager cBossInfoMgr_;
  const BossInfo* boss_ = nullptr;
  int bossDamage_ = 0;
  std::string missionId_;
  /// With this play's share.
  int progress_ = 0;
};

}  // namespace olvex
