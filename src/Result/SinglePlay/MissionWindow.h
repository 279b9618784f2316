#pragma once

#include "Result/SinglePlay/GaugeWindow.h"

namespace olvex {

/// Shows what is left of an EX track's mission.
class MissionWindow : public Component {
 public:
  explicit MissionWindow(GaugeWindow view) : view_(view) {}

  void Show(std::string_view missionId, int progress) const {
    view_.SetMission(missionId, progress);
    view_.anim.SetTrigger("BossOpen");
  }
  void Close() const { view_.anim.SetTrigger("BossClose"); }

 private:
  GaugeWindow view_;
};

}  // namespace olvex
