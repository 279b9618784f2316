#pragma once

#include <array>

#include "Eight/Play/EightGameManager.h"

namespace olvex::drive {

/// Taps the notes of an Eight play by queueing touches.
class EightPlayer {
 public:
  /// Every touch comes `lateness` seconds after its note.
  EightPlayer(const EightGameManager& game, float lateness) : judge_(game.Parts().timingJudge), lateness_(lateness) {}
  EightPlayer(const EightPlayer&) = delete;
  EightPlayer& operator=(const EightPlayer&) = delete;
  ~EightPlayer();

  /// Queues the touches of the next frame, which will last about `frameSeconds`.
  void Act(float frameSeconds);

 private:
  void Lift(int lane);

  const EightTimingJudge& judge_;
  float lateness_;
  std::array<bool, kEightLanes> isDown_{};
};

}  // namespace olvex::drive
