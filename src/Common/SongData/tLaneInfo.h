#pragma once

#include <array>
#include <vector>

#include "Common/InfoData/Csv.h"

namespace olvex {

inline constexpr int kLaneCount = 10;

/// One keyframe of the lanes' positions or widths.
struct tLaneInfo {
  int id = 0;
  float timingBeat16 = 0;
  float timingSec = 0;
  std::array<float, kLaneCount> lanePos{};
  /// True for the lanes that this keyframe leaves alone.
  std::array<bool, kLaneCount> isSkip{};

  /// Timed by the tempo map in `SelectToGameDatas`, and led by a keyframe long before the song that places every lane.
  /// `mirrorMode` is 1, or -1 for the positions of a mirrored chart. Bad rows are skipped.
  static std::vector<tLaneInfo> GetLaneInfos(const CsvTable& str, int mirrorMode, float stageWidth);
};

}  // namespace olvex
