#pragma once

#include <span>
#include <vector>

#include "Common/SongData/tLaneInfo.h"
#include "Common/SongData/tNoteInfo.h"

namespace olvex {

inline constexpr int LANEMAX = kLaneCount;

enum class NoteKind { Tap, Long, Hold, Damage, DummyHold };

struct PlannedNote {
  NoteKind kind = NoteKind::Tap;
  int lane = 0;
  float time = 0;
  /// Long notes only.
  float endTime = 0;

  bool operator==(const PlannedNote&) const = default;
};

/// A chart's rows turned into the notes and glitches of one play, in the order they come.
struct ChartPlan {
  ChartPlan() = default;
  /// Draws the lanes of random taps. `isDamage` makes damage notes of what would be dummy holds.
  ChartPlan(std::span<const tNoteInfo> rows, bool isDamage);

  /// How many judgements a play of these notes makes.
  int JudgeUnits() const;

  std::vector<PlannedNote> notes;
  std::vector<tGlitchInfo> glitches;
};

}  // namespace olvex
