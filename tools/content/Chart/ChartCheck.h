#pragma once

#include "Chart/Chart.h"
#include "Music/Arrangement.h"

namespace olvex::content {

/// Throws unless the chart can be played perfectly: every long ends, every note is in an open lane
/// of its own, the fingers suffice, and the play's pools and queues hold the notes.
void CheckChart(const Chart& chart, const Arrangement& arrangement, const ChartOrder& order);

}  // namespace olvex::content
