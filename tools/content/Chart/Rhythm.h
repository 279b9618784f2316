#pragma once

#include <vector>

#include "Chart/Levels.h"
#include "Chart/Onsets.h"
#include "Chart/Staging.h"

namespace olvex::content {

/// What every stage of charting works from.
struct Charting {
  const Score& score;
  const Arrangement& arrangement;
  const std::vector<Onset>& onsets;
  const ChartOrder& order;
  Demands demands;
  std::vector<Stage> stages;

  const Stage& StageAt(int step) const { return stages[&arrangement.SectionAt(step) - arrangement.sections.data()]; }
  double SecondsBetween(int from, int to) const { return onsets[to].seconds - onsets[from].seconds; }
};

/// What the hands do on one step, before any lane is chosen.
struct Beat {
  int presses = 0;
  /// One of the presses is a long of this many steps.
  int longSteps = 0;
  /// A long that started earlier takes up a finger.
  bool underLong = false;
  /// The step belongs to a slide, and is closed to presses.
  bool inSlide = false;
  bool hold = false;
};

/// Chooses the most prominent onsets, as many as the level asks for. Gives one `Beat` a step.
std::vector<Beat> ChooseRhythm(const Charting& charting);

}  // namespace olvex::content
