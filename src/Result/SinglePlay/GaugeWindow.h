#pragma once

#include "Common/InfoData/BossInfoManager.h"
#include "Common/Ui/HitPointGauge.h"
#include "Common/Ui/Modal.h"

namespace olvex {

/// A picture over a gauge of what is left to do. Its animator opens it on "BossOpen" and closes it on "BossClose".
struct GaugeWindow {
  GaugeWindow(Object& parent, std::string name, const ui::Words& title);

  /// A boss with `totalDamage` taken; null shows that none is chosen.
  void SetBoss(const BossInfo* boss, int totalDamage) const;
  void SetMission(std::string_view missionId, int progress) const;
  /// The points that this play takes off.
  void ShowBlow(int points) const;

  ui::Modal& window;
  Image& picture;
  Text& subject;
  Text& blow;
  HitPointGauge& cHitPointGauge;
  Animator& anim;
};

}  // namespace olvex
