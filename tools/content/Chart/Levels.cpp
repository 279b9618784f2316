/*
 * Turns a level into the limits that note choice works to, and measures density from the first
 * playable bar to the start of the last section. A press quota comes from dividing the wanted
 * density by the density of a single press, so both figures must cover that same stretch.
 */
#include "Chart/Levels.h"

#include <stdexcept>

namespace olvex::content {
namespace {

// So many seconds that below level 60 a long's own first press already rules out another one under
// it.
constexpr double kNever = 1000;

struct Rung {
  int level;
  double density, gap, gapUnderLong;
  int grid;
};

constexpr Rung kLadder[] = {{10, 0.9, 0.55, kNever, 4},  {20, 1.3, 0.36, kNever, 4}, {30, 1.7, 0.30, kNever, 2},
                            {40, 2.1, 0.19, kNever, 2},  {50, 2.5, 0.16, kNever, 2}, {60, 2.9, 0.16, 0.40, 2},
                            {70, 3.4, 0.14, 0.30, 2},    {80, 3.9, 0.13, 0.28, 1},   {90, 4.4, 0.12, 0.26, 1},
                            {100, 5.0, 0.10, 0.22, 1},   {110, 5.6, 0.095, 0.20, 1}, {120, 6.2, 0.08, 0.16, 1},
                            {130, 7.0, 0.07, 0.14, 1},   {140, 8.1, 0.065, 0.13, 1}, {150, 9.4, 0.065, 0.13, 1},
                            {160, 11.4, 0.065, 0.13, 1}, {170, 13.4, 0.06, 0.12, 1}};

}  // namespace

Demands DemandsOf(const ChartOrder& order) {
  const bool twoFingers = order.name == "Normal" || order.name == "Hard" || order.level < 130;
  for (const auto* rung = kLadder; rung + 1 != std::end(kLadder); ++rung) {
    const int above = order.level - rung->level;
    if (above < 0 || above >= 10) continue;
    // Only density slides between rungs: level 65 gives 2.9 + 0.5 * 5 / 10 = 3.15 but keeps the
    // gaps and grid of 60. The rung at 170 is just the upper end for 160 to 169.
    const double density = rung->density + (rung[1].density - rung->density) * above / 10;
    return {density, rung->gap, rung->gapUnderLong, rung->grid, twoFingers ? 2 : order.level < 150 ? 3 : 4};
  }
  throw std::runtime_error("levels run from 10 to 169");
}

int FirstPlayableStep(const Arrangement& arrangement) {
  int step = 0;
  while (arrangement.Seconds(step) < 1.5) step += kBar;
  return step;
}

double DensityOf(int presses, const Arrangement& arrangement) {
  return presses /
         (arrangement.Seconds(arrangement.sections.back().start) - arrangement.Seconds(FirstPlayableStep(arrangement)));
}

}  // namespace olvex::content
