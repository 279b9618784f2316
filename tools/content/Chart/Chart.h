#pragma once

#include <array>
#include <map>
#include <vector>

namespace olvex::content {

constexpr int kLanes = 10;

enum class NoteKind {
  Tap,
  Long,
  Hold,
  /// A damage note under the flag "Dmg", else a dummy hold.
  Hazard,
  OneOfFour,
  OneOfFive,
  TwoOfFive,
};

struct ChartNote {
  NoteKind kind = NoteKind::Tap;
  int step = 0;
  /// Not used by the random kinds.
  int lane = 0;
  /// For a long, the steps until its end.
  int length = 0;

  int End() const { return step + length; }
  bool IsRandom() const { return kind >= NoteKind::OneOfFour; }
  /// How many fingers come down for it.
  int Presses() const {
    return kind == NoteKind::TwoOfFive ? 2 : kind == NoteKind::Hold || kind == NoteKind::Hazard ? 0 : 1;
  }
};

using LaneValues = std::array<double, kLanes>;

struct LanePose {
  LaneValues position{};
  LaneValues width{};
};

/// The pose of the lanes at every `kPoseSteps` from step 0; the play moves evenly from one to the next.
using LaneTrack = std::vector<LanePose>;
constexpr int kPoseSteps = 2;

struct Chart {
  /// In order of their steps.
  std::vector<ChartNote> notes;
  /// Glitch letters by step.
  std::map<int, char> glitches;
  LaneTrack lanes;
  /// Empty without the flag "Dl".
  LaneTrack dummyLanes;
};

}  // namespace olvex::content
