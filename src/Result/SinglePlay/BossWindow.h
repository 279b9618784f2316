#pragma once

#include "Account/User/MyUserData.h"
#include "Result/SinglePlay/GaugeWindow.h"

namespace olvex {

/// Shows the boss taking the play's damage.
class BossWindow : public Component {
 public:
  explicit BossWindow(GaugeWindow view) : view_(view) {}

  /// Before the damage is saved. Null stands for no boss.
  void Initialize(const BossInfo* boss) const {
    view_.SetBoss(boss, boss ? MyUserData::cUser().cBossDataMgr.GetBossTotalDamage(boss->bossName) : 0);
  }
  void Show() const { view_.anim.SetTrigger("BossOpen"); }
  Task<> DecreaseBossHPGaugeAsync(int damage) const {
    view_.ShowBlow(damage);
    return view_.cHitPointGauge.DecreaseHitPointGauge(damage);
  }
  void Close() const { view_.anim.SetTrigger("BossClose"); }

 private:
  GaugeWindow view_;
};

}  // namespace olvex
