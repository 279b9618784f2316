#pragma once

#include <array>
#include <vector>

#include "Common/SongData/tNoteInfo.h"
#include "Eight/Rules/FreshDraw.h"

namespace olvex {

inline constexpr int kEightLanes = 4;

/// The charts of a play, each one phase long and timed from 0.
class EightCharts {
 public:
  using Chart = std::vector<tNoteInfo>;

  /// Replaces the tempo map in `SelectToGameDatas`, which the chart reader goes by.
  explicit EightCharts(int gameLevel);

  /// The anomaly's own chart, or else a loop chart that was not among the last five.
  const Chart& Draw(int ihen);

 private:
  std::array<Chart, 10> noteInfosLoopMaster_;
  Chart notesInfosKabe_;
  Chart notesInfosLD_;
  Chart notesInfosThear_;
  FreshDraw<5> chartHistory_;
};

}  // namespace olvex
