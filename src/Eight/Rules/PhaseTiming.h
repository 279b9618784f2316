#pragma once

#include <algorithm>

#include "Eight/Rules/Ihen.h"

/// Where the phases lie on the play clock, in seconds.
namespace olvex::PhaseTiming {

inline constexpr float kBpm = 170;
/// 32 beats.
inline constexpr float interval = 11.294118f;
inline constexpr float kFirstPhase = 4;
/// Sixteenth 48, to which the first phase's chart times are added.
inline constexpr float kFirstNote = 48 * 15 / kBpm;

/// A moment within the phases.
struct Moment {
  int phase = 0;
  /// How full the phase gauge is, from 0 to 1.
  float gauge = 0;

  /// The call is closed, to be judged.
  constexpr bool IsOut() const { return gauge >= 1; }
  /// The call is open. Early in a phase it is neither: the last verdict is still being read.
  constexpr bool IsIn() const { return !IsOut() && gauge >= 1 / 8.5f; }
};

constexpr Moment At(float clock, int ihen) {
  const float gaugeLength = interval - (ihen == Ihen::HastyGauge ? 3 : 1.5f);
  const float elapsed = std::max(clock - kFirstPhase, 0.0f);
  const int phase = static_cast<int>(elapsed / interval);
  return {phase, std::clamp((elapsed - interval * phase) / gaugeLength, 0.0f, 1.0f)};
}

/// Where a rewind takes the play.
struct Replay {
  /// The time of the replayed phase's first note slot.
  float insertion = 0;
  float music = 0;
};

constexpr Replay ReplayOf(float clock) {
  const float start = interval * static_cast<int>(std::max(clock - kFirstNote, 0.0f) / interval);
  return {kFirstNote + start, kFirstNote + std::max(start - 1, 0.0f)};
}

}  // namespace olvex::PhaseTiming
