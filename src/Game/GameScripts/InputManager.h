#pragma once

#include <optional>

#include "Game/GameScripts/Field/Stage.h"
#include "Game/GameScripts/TimingJudge.h"
#include "Game/GameScripts/TouchedLanes.h"
#include "Platform/Input/Touch.h"

namespace olvex {

/// Turns the frame's touches into questions for the judge.
class InputManager : public Component {
 public:
  struct Refs {
    TimingJudge& timingJudge;
    LaneManager& lanes;
    Stage& stage;
  };

  explicit InputManager(Refs refs);

  /// Where along the judge line that finger is, if it is on the lane.
  std::optional<float> LongCheck(int lane, int fingID) const;
  /// The finger was lifted in this frame. One that the system cancelled was not.
  bool LongEnded(int fingID) const;

 private:
  void Update() override;
  void JudgeNewTouch(const Touch& touch, const TouchedLanes& lanes, float x);
  int NearestNoteLane(const TouchedLanes& lanes) const;
  void OfferLanesToKeys() const;

  Refs refs_;
  bool flashesTouches_;
};

}  // namespace olvex
