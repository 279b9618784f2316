/*
 * Makes a chart by finding the onsets of the music, choosing a rhythm from them, giving its notes
 * lanes and then adding lane movement and gimmicks. The checks run last because gimmicks can still
 * change the chart, and one that fails them is not returned.
 */
#include "Chart/Charter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Chart/ChartCheck.h"
#include "Chart/Fingering.h"
#include "Chart/Gimmicks.h"

namespace olvex::content {
namespace {

constexpr double kDensityTolerance = 0.04;

void CheckDensity(const Chart& chart, const Charting& charting) {
  int presses = 0;
  for (const auto& note : chart.notes) presses += note.Presses();
  const double density = DensityOf(presses, charting.arrangement);
  // Only too few presses are a fault here: a demand of 5.0 a second accepts 4.8 and more. Holds
  // and hazards count as no press.
  if (density < charting.demands.density * (1 - kDensityTolerance)) {
    throw std::runtime_error(fmt::format("level {} needs {:.1f} presses a second, but the music gives {:.1f}",
                                         charting.order.level, charting.demands.density, density));
  }
}

}  // namespace

Chart MakeChart(const Score& score, const Arrangement& arrangement, const ChartOrder& order) {
  const auto onsets = FindOnsets(arrangement);
  const Charting charting{score, arrangement, onsets, order, DemandsOf(order), PlanStages(score, arrangement, order)};

  Chart chart{.notes = ChooseLanes(charting, ChooseRhythm(charting)), .lanes = MoveLanes(arrangement, charting.stages)};
  if (order.HasFlag("Dl")) chart.dummyLanes = MoveDummyLanes(arrangement, order);
  AddGimmicks(charting, chart);
  try {
    CheckDensity(chart, charting);
    CheckChart(chart, arrangement, order);
  } catch (const std::runtime_error& error) {
    // Names the chart in front of the fault; LoadSong puts the file's name before that.
    throw std::runtime_error(order.name + ": " + error.what());
  }
  return chart;
}

}  // namespace olvex::content
