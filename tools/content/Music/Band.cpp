/*
 * Gives the players their shared rules for loudness, choice of pattern and octave.
 */
#include "Music/Band.h"

#include <algorithm>

namespace olvex::content {
namespace {

int Dynamics(const Section& section, int step) {
  switch (section.role) {
    case Role::Intro:
    case Role::Break:
      return -14;
    case Role::Verse:
      return -9;
    case Role::Bridge:
      // Rises through the bridge from -12, reaching -6 halfway.
      return -12 + 12 * step / section.Steps();
    case Role::Finale:
    case Role::Ending:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

void Band::Play(Voice voice, int step, int length, int pitch, int velocity) const {
  // Players need not check whether the style has their voice, as its notes are dropped here.
  if (!score.style[voice].present) return;
  const int accent = step % kBeat == 0 ? 3 : step % 2 == 0 ? 0 : -5;
  velocity = std::clamp(velocity + accent + Dynamics(section, step), 1, 127);
  notes.push_back({voice, section.start + step, length, pitch, velocity});
}

const std::string& Band::PatternOf(const Patterns& patterns) const {
  return patterns[static_cast<int>(section.Intensity())];
}

int Band::BackingEnd() const { return section.Steps() - (section.role == Role::Bridge ? kBeat : 0); }

// The result lies from centre - 5 to centre + 6. The second remainder handles pitches far below:
// Near(0, 60) gives 55 + (-7 + 12) = 60.
int Near(int pitch, int centre) { return centre - 5 + ((pitch - centre + 5) % 12 + 12) % 12; }

}  // namespace olvex::content
