#pragma once

#include <ctime>

#include "Game/GameScripts/tGameManager.h"
#include "Report.h"
#include "drive/Driver.h"

/// Each plays the chart that has just been started.
namespace olvex::bench {

inline constexpr double kFrame = 1.0 / drive::Driver::kFramesPerSecond;
inline constexpr double kStall = 0.25;

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

Report MeasureClock(drive::Driver& driver, const tGameManager& game);
Report MeasureFrames(drive::Driver& driver, const tGameManager& game);
/// Rasterises every 80th frame, and that frame's backdrop alone.
Report MeasureFill(drive::Driver& driver, const tGameManager& game);

}  // namespace olvex::bench
