#pragma once

#include "Chart/Chart.h"
#include "Music/Arrangement.h"

namespace olvex::content {

/// What a level asks of the player.
struct Demands {
  /// Presses a second, over the whole chart.
  double density = 0;
  /// The shortest time between two presses, and between two of the free hand while a long is held.
  double gap = 0;
  double gapUnderLong = 0;
  /// Notes fall only on multiples of this many steps.
  int grid = 1;
  int fingers = 2;
};

Demands DemandsOf(const ChartOrder& order);

/// No note comes earlier than this, so that the player hears the pulse first.
int FirstPlayableStep(const Arrangement& arrangement);

/// Presses a second, from the first playable step to the last chord of the music.
double DensityOf(int presses, const Arrangement& arrangement);

}  // namespace olvex::content
