#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/System/Difficulty.h"
#include "Common/System/Find.h"

namespace olvex {

/// An alternative chart for a song.
struct ChartLabInfo {
  /// The file name of the song.
  std::string songFileId;
  std::string composer;
  std::string illustrator;
  std::string chartCreator;
  std::string chartName;
  float bpm = 0;
  int songPlayer = 0;
  /// Empty where there is no chart.
  PerDifficulty<std::optional<int>> diffLevel;
  std::string special;
  float startPreviewTime = 0;
  float decisionPreset = 0;
  int sortType = 0;
  int songId = 0;
  std::string sortTag;
  std::string displayName;
  /// The key of its scores.
  int chartLabId = 0;
};

class ChartLabManager {
 public:
  static constexpr std::string_view PATH_RESOURCES = "InfoDatas/ChartLabInfo";

  /// A bad row is logged and left out.
  void ReadChartLabInfo();
  const ChartLabInfo* FindChartLabInfo(int chartId) const {
    return FindBy(cChartLabInfoList, &ChartLabInfo::chartLabId, chartId);
  }
  const ChartLabInfo* FindChartLabInfo(std::string_view songFileName) const {
    return FindBy(cChartLabInfoList, &ChartLabInfo::songFileId, songFileName);
  }

  std::vector<ChartLabInfo> cChartLabInfoList;
};

}  // namespace olvex
