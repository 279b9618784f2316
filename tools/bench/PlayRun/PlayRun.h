#pragma once

#include "Report.h"

namespace olvex::bench {

/// Plays the densest shipped chart: in real time for the clock, then whole on virtual time for the cost of its frames.
Report MeasurePlay();

}  // namespace olvex::bench
