/*
 * Finds the section and the time of a step, counting each section at its own tempo.
 */
#include "Music/Arrangement.h"

#include <algorithm>

namespace olvex::content {

Energy Section::Intensity() const {
  switch (role) {
    case Role::Intro:
    case Role::Break:
    case Role::Ending:
      return Energy::Calm;
    case Role::Verse:
    case Role::Bridge:
      return Energy::Driving;
    default:
      return Energy::Full;
  }
}

const Section& Arrangement::SectionAt(int step) const {
  for (const auto& section : sections) {
    if (step < section.End()) return section;
  }
  return sections.back();
}

double Arrangement::Position(int step) const {
  constexpr double kSwung[kBeat] = {0, 1.25, 2.5, 3.25};
  // With swing, step 6 is played at 4 + 2.5 = 6.5.
  return swing ? step - step % kBeat + kSwung[step % kBeat] : step;
}

double Arrangement::Seconds(int step) const {
  const auto& current = SectionAt(step);
  // A step is a quarter of a beat and lasts 15 / bpm seconds, so 8 steps at 120 bpm take 1 second.
  double seconds = (Position(step) - current.start) * 15 / current.bpm;
  // The address test works because SectionAt returns a reference into `sections`, not a copy.
  for (const auto* section = sections.data(); section != &current; ++section) {
    seconds += section->Steps() * 15 / section->bpm;
  }
  return seconds;
}

}  // namespace olvex::content
