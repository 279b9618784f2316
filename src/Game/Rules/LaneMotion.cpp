/*
 * Steps past the keyframes up to the given time, then blends each lane between the last one passed
 * and the next; skipped lanes keep their value.
 */
#include "Game/Rules/LaneMotion.h"

namespace olvex {

void LaneTrack::MoveTo(float time) {
  for (; next_ < keyframes_.size() && keyframes_[next_].timingSec <= time; ++next_) {
    for (int lane = 0; lane < LANEMAX; ++lane) {
      if (!keyframes_[next_].isSkip[lane]) values_[lane] = keyframes_[next_].lanePos[lane];
    }
  }
  // Before the first keyframe the values stay 0, and after the last they stay where it left them.
  if (next_ == 0 || next_ == keyframes_.size()) return;

  const tLaneInfo& from = keyframes_[next_ - 1];
  const tLaneInfo& to = keyframes_[next_];
  // The loop leaves `from` at or before `time` and `to` after it, so the divisor is above 0.
  // Between 2 s and 4 s, time 3 gives 0.5.
  const float share = (time - from.timingSec) / (to.timingSec - from.timingSec);
  for (int lane = 0; lane < LANEMAX; ++lane) {
    if (from.isSkip[lane] || to.isSkip[lane]) continue;
    values_[lane] = from.lanePos[lane] + share * (to.lanePos[lane] - from.lanePos[lane]);
  }
}

}  // namespace olvex
