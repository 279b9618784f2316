#pragma once

#include <string>
#include <vector>

#include "Common/InfoData/Csv.h"

namespace olvex {

/// One row of a chart, its three cells as the file has them.
struct tNoteInfo {
  int id = 0;
  float timingBeat16 = 0;
  float timingSec = 0;
  std::string tapStr;
  std::string longStr;
  std::string holdStr;

  /// Timed by the tempo map in `SelectToGameDatas`. The first bad row ends the chart.
  static std::vector<tNoteInfo> GetNoteInfos(const CsvTable& str);
};

/// A moment at which the screen glitches, with the tap cell that says how.
struct tGlitchInfo {
  float timingSec = 0;
  std::string glitchStr;
};

}  // namespace olvex
