#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Game/GameScripts/tGameManager.h"

namespace olvex::drive {

/// A pair of perfect hands: plays the running chart by queueing touches, as a player would make them.
class Player {
 public:
  /// Every touch comes `lateness` seconds after its note.
  Player(const tGameManager& game, float lateness);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player();

  /// Queues the touches of the next frame, which will last about `frameSeconds`.
  void Act(float frameSeconds);

 private:
  /// A finger that is down until `until` on the judge's clock.
  struct Finger {
    std::int64_t source;
    int lane;
    float until;
    Vec2 point;
  };

  void FollowFingers();
  void StrikeDueNotes();
  void SweepHolds();
  bool Strike(int lane, float until);
  bool Covers(float x, int lane) const;
  float SafestPlace(int lane) const;
  static Vec2 OnScreen(float x);

  const TimingJudge& judge_;
  LaneMotion motion_;
  float lateness_;
  float stageWidth_;
  /// The time of the notes that are due in the next frame.
  float due_ = 0;
  std::vector<Finger> fingers_;
  std::vector<float> struckPlaces_;
  std::array<float, LANEMAX> lastTap_{};
  std::array<float, LANEMAX> lastLong_{};
  std::int64_t nextSource_;
};

}  // namespace olvex::drive
