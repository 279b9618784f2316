#pragma once

#include "Report.h"

namespace olvex::bench {

/// Starts the real server on loopback, with a database of 100,000 players, and loads it.
Report MeasureServer();

}  // namespace olvex::bench
