#pragma once

#include <string>

#include "Chart/Chart.h"
#include "Music/Arrangement.h"

namespace olvex::content {

/// The rows of a note file: position, tap cell, long cell, hold cell.
std::string NoteText(const Chart& chart, const Arrangement& arrangement);

/// The rows of a lane file, of `&LanePose::position` or `&LanePose::width`.
std::string LaneText(const LaneTrack& track, LaneValues LanePose::*values);

/// The rows of a tempo file.
std::string TempoText(const Arrangement& arrangement);

/// The combo of a perfect play: a long counts twice, and a dummy hold not at all.
int JudgeUnits(const Chart& chart, const ChartOrder& order);

}  // namespace olvex::content
