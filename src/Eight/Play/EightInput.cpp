/*
 * Passes touches that began this frame to the judge, and registers each lane's touch point as a
 * key target at the start.
 */
#include "Eight/Play/EightInput.h"

#include "Eight/Play/EightField.h"
#include "Game/GameScripts/TouchedLanes.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Platform/Input/Input.h"

namespace olvex {

EightInput::EightInput(EightTimingJudge& timingJudge) : timingJudge_(timingJudge) {
  updateOrder = UpdateOrder::kTouches;
}

void EightInput::Start() {
  std::array<KeyTarget, kEightLanes> targets;
  for (int lane = 0; lane < kEightLanes; ++lane) targets[lane] = {lane, EightField::TouchPoint(lane)};
  Input::SetKeyTargets(targets);
}

void EightInput::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    const TouchedLanes lanes(touch.position);
    if (lanes.IsEmpty()) continue;
    // Only the first lane under a touch counts, so one finger cannot play two lanes.
    timingJudge_.WhiteEffect(*lanes.begin());
    timingJudge_.NoteJudge(*lanes.begin());
  }
}

}  // namespace olvex
