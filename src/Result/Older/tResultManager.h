#pragma once

#include "Result/ExCounter/tExCounter.h"
#include "Result/Older/OlderResult.h"
#include "Result/SinglePlay/GaugeWindow.h"

namespace olvex {

/// The older result of one song. It saves score, boss damage, mission progress and EX charge, and unlocks no song.
class tResultManager final : public OlderResult {
 public:
  struct Widgets {
    GaugeWindow bossObj;
    tExCounter& exCounter;
    Object& retryObj;
  };

  tResultManager(Refs refs, Widgets widgets) : OlderResult(refs), widgets_(widgets) {}

  /// Draws the chosen boss as it stands before this play, and logs the gauges that the play leaves broken.
  void BossDamage() const;

 private:
  bool HasPlay() const override;
  std::string ShareText() const override;
  void Begin() override;

  Task<> SaveAndReveal();
  /// True when a mission has advanced.
  Task<bool> SaveProcessAsync();
  Task<bool> SaveMission();
  Task<> RunMissionGauge() const;

  Widgets widgets_;
  BossInfoManager cBossInfoMgr_;
  const BossInfo* boss_ = nullptr;
  /// What the play takes off the boss or the mission.
  int damage_ = 0;
};

}  // namespace olvex
