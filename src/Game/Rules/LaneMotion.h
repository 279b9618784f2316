#pragma once

#include <array>
#include <vector>

#include "Common/SongData/tLaneInfo.h"
#include "Game/Rules/ChartPlan.h"

namespace olvex {

/// One value for each lane, moving through a lane file's keyframes.
class LaneTrack {
 public:
  explicit LaneTrack(std::vector<tLaneInfo> keyframes = {}) : keyframes_(std::move(keyframes)) {}

  /// `time` must not go back.
  void MoveTo(float time);
  float operator[](int lane) const { return values_[lane]; }
  bool IsEmpty() const { return keyframes_.empty(); }

 private:
  std::vector<tLaneInfo> keyframes_;
  std::size_t next_ = 0;
  std::array<float, LANEMAX> values_{};
};

/// The centres and widths of ten lanes over a song.
struct LaneMotion {
  LaneTrack lanePos;
  LaneTrack laneWide;

  void MoveTo(float time) {
    laneWide.MoveTo(time);
    lanePos.MoveTo(time);
  }
};

/// How wide a lane is to the touch: narrow ones get the most help, and an invisible one can still be played.
constexpr float TapTargetWidth(float laneWidth, float stageWidth) {
  if (laneWidth <= 0) return 1.5f;
  if (laneWidth <= 0.3f) return laneWidth + stageWidth * 1.5f;
  return laneWidth + stageWidth * (laneWidth <= 1.8f ? 0.2f : 0.1f);
}

}  // namespace olvex
