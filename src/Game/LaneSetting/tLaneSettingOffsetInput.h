#pragma once

#include "Game/GameScripts/Field/Stage.h"
#include "Game/LaneSetting/tLaneSettingTimingJudge.h"

namespace olvex {

/// Hands touches on the calibration lane, and any home-row key, to its judge.
class tLaneSettingOffsetInput : public Component {
 public:
  struct Refs {
    tLaneSettingTimingJudge& timingJudge;
    LaneWide& lane;
    Stage& stage;
  };

  explicit tLaneSettingOffsetInput(Refs refs);

 private:
  void Update() override;
  void OfferLaneToKeys() const;

  Refs refs_;
};

}  // namespace olvex
