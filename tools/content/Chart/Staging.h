#pragma once

#include <vector>

#include "Chart/Chart.h"
#include "Music/Arrangement.h"

namespace olvex::content {

enum class Motion { Steady, Pulse, Squeeze, Sway, Split, Ripple };

/// The lanes of one section. Four are lanes 1 to 4 and five are 1 to 5, where random taps fall; six are 0 to 5.
struct Stage {
  int lanes = 4;
  Motion motion = Motion::Steady;

  int FirstLane() const { return lanes == 6 ? 0 : 1; }
};

/// One stage for each section.
std::vector<Stage> PlanStages(const Score& score, const Arrangement& arrangement, const ChartOrder& order);

LaneTrack MoveLanes(const Arrangement& arrangement, const std::vector<Stage>& stages);

/// Wings beside the field that beat with the music and, under "Mask", the windows of lanes 6 to 9.
LaneTrack MoveDummyLanes(const Arrangement& arrangement, const ChartOrder& order);

}  // namespace olvex::content
