#pragma once

#include <array>

#include "Game/GameScripts/Field/LaneWide.h"
#include "Game/Rules/LaneMotion.h"

namespace olvex {

/// Makes the ten lanes of the chart in the hand-off and moves them by the play clock.
class LaneManager : public Component {
 public:
  LaneManager() : LaneManager(false) {}

  LaneWide& Lane(int lane) const { return *lanes_[lane]; }
  const LaneMotion& Motion() const { return motion_; }

 protected:
  explicit LaneManager(bool dummy);

 private:
  void Update() override;

  LaneMotion motion_;
  std::array<LaneWide*, LANEMAX> lanes_{};
};

/// The same for the lanes that are only scenery.
class DummyLaneManager : public LaneManager {
 public:
  DummyLaneManager() : LaneManager(true) {}
};

}  // namespace olvex
