#include "Chart/Onsets.h"

namespace olvex::content {
namespace {

constexpr int kStandOutVelocity = 80;

/// Hi-hats, ride, tambourine, shakers and triangle only keep time.
bool KeepsTime(int key) {
  return key == 42 || key == 44 || key == 46 || key == 51 || key == 54 || key == 69 || key == 70 || key >= 80;
}

}  // namespace

std::vector<Onset> FindOnsets(const Arrangement& arrangement) {
  std::vector<Onset> onsets(arrangement.Steps() + 1);
  for (int step = 0; step <= arrangement.Steps(); ++step) onsets[step].seconds = arrangement.Seconds(step);

  for (const auto& note : arrangement.notes) {
    // Pads swell and echoes are faint: neither gives a moment to tap on.
    if (note.voice == Voice::Pad || note.voice == Voice::Echo) continue;
    auto& onset = onsets[note.step];
    ++onset.notes;
    if (note.voice == Voice::Lead || (note.voice == Voice::Bell && onset.pitch == 0)) {
      onset.pitch = note.pitch;
      onset.length = note.length;
    }
    onset.backing |= note.voice == Voice::Bass || note.voice == Voice::Chords;
    onset.drum |= note.voice == Voice::Kick;
    if (note.voice != Voice::Drums) continue;
    onset.crash |= note.pitch == kCrashKey;
    onset.drum |= !KeepsTime(note.pitch) && note.velocity >= kStandOutVelocity;
  }
  return onsets;
}

}  // namespace olvex::content
