#pragma once

#include <vector>

#include "Music/Arrangement.h"

namespace olvex::content {

/// What is heard to start on one step.
struct Onset {
  double seconds = 0;
  /// The tune's pitch and length, or 0.
  int pitch = 0;
  int length = 0;
  bool crash = false;
  /// A kick, or a drum that stands out of the groove.
  bool drum = false;
  /// Bass or chords.
  bool backing = false;
  /// How many notes start.
  int notes = 0;
};

/// One onset for every step of the arrangement, and one for its end.
std::vector<Onset> FindOnsets(const Arrangement& arrangement);

}  // namespace olvex::content
