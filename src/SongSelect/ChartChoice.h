#pragma once

#include <string>

#include "Common/InfoData/SongsInfo.h"
#include "Common/System/PlayModes.h"

namespace olvex {

/// One chart that a screen is about to start, and how it is to be played.
struct ChartChoice {
  int songId = 0;
  std::string songName;
  std::string displayName;
  Difficulty eDiff = Difficulty::Normal;
  /// Names the chart's files: the difficulty's name, or a chart-lab chart's.
  std::string chartName;
  int level = 0;
  float bpm = 0;
  float priset = 0;
  /// Flag words; the dummy and mask lanes follow them.
  std::string ex;
  float noteSpeed = 0;
  bool boost = false;
  PlayModes playmode = PlayModes::Normal;

  /// As the catalogue has it, at the player's saved note speed.
  static ChartChoice Of(const SongsInfo& song, Difficulty eDiff, PlayModes playmode);

  /// Writes `SelectToGameDatas`. The song's files must be on the device; false when it has no tempo map.
  bool HandOff() const;
};

}  // namespace olvex
