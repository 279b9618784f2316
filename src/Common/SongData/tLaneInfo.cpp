/*
 * Turns a lane table into timed keyframes. `ReadRows` parses and scales the rows that are well
 * formed, and `GetLaneInfos` puts an opening keyframe before them and then marks or drops what
 * changes nothing. The raw cells stay at hand beside the parsed values, because repeats are found
 * by comparing text.
 */
#include "Common/SongData/tLaneInfo.h"

#include <algorithm>
#include <span>

#include "Common/HandOff/SelectToGameDatas.h"
#include "Platform/Core/Log.h"

namespace olvex {

namespace {

// Used both as the position and as the seconds of the opening keyframe.
constexpr float kOpeningTime = -20;

struct LaneRow {
  // Points into the caller's table, which must outlive the rows.
  const CsvRow* text;
  tLaneInfo keyframe;
};

// With a stage width of 8 and a mirror mode of -1 the scale is -8, so a cell of 0.5 becomes -4. A
// cell of "n" marks the lane as skipped and leaves its position at 0.
tLaneInfo ReadKeyframe(const CsvRow& row, int id, float scale) {
  tLaneInfo keyframe{.id = id, .timingBeat16 = row.Float(0)};
  keyframe.timingSec = SelectToGameDatas::GetTimeFromBeat(keyframe.timingBeat16);
  for (int lane = 0; lane < kLaneCount; ++lane) {
    keyframe.isSkip[lane] = row[lane + 1] == "n";
    if (!keyframe.isSkip[lane]) keyframe.lanePos[lane] = row.Float(lane + 1) * scale;
  }
  return keyframe;
}

std::vector<LaneRow> ReadRows(const CsvTable& table, float scale) {
  std::vector<LaneRow> rows;
  for (const CsvRow& row : table) {
    try {
      // Ids count the good rows from 1, since the opening keyframe has 0.
      rows.push_back({&row, ReadKeyframe(row, static_cast<int>(rows.size()) + 1, scale)});
    } catch (const TableError& error) {
      Log::Warning("Skipped line {} of a lane file: {}", row.line, error.what());
    }
  }
  return rows;
}

/// A cell that repeats its two neighbours on either side changes nothing.
bool IsRedundant(std::span<const LaneRow> rows, std::size_t index, int lane) {
  // The first two and last two rows lack a neighbour and are kept: of seven equal rows, only those
  // at index 2, 3 and 4 are redundant.
  if (index < 2 || index + 2 >= rows.size()) return false;
  const std::string& cell = (*rows[index].text)[lane + 1];
  return std::ranges::all_of(rows.subspan(index - 2, 5),
                             [&](const LaneRow& row) { return (*row.text)[lane + 1] == cell; });
}

}  // namespace

std::vector<tLaneInfo> tLaneInfo::GetLaneInfos(const CsvTable& str, int mirrorMode, float stageWidth) {
  const std::vector<LaneRow> rows = ReadRows(str, static_cast<float>(mirrorMode) * stageWidth);
  if (rows.empty()) return {};

  std::vector<tLaneInfo> keyframes{{0, kOpeningTime, kOpeningTime, rows.front().keyframe.lanePos}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    tLaneInfo keyframe = rows[i].keyframe;
    int redundant = 0;
    for (int lane = 0; lane < kLaneCount; ++lane) {
      if (!IsRedundant(rows, i, lane)) continue;
      keyframe.isSkip[lane] = true;
      keyframe.lanePos[lane] = 0;
      ++redundant;
    }
    // Dropped only when all ten lanes repeat; otherwise the repeating lanes are just skipped.
    // Dropped keyframes leave gaps in the ids.
    if (redundant < kLaneCount) keyframes.push_back(keyframe);
  }
  return keyframes;
}

}  // namespace olvex
