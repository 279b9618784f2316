#pragma once

#include <array>

#include "Eight/Play/EightTimingJudge.h"

namespace olvex {

/// The notes of a play, made once and used in turn.
class EightNotePool : public Component {
 public:
  static constexpr int NOTEMAX = 200;
  /// How far above the judge line a phase's first note is when the phase is spawned.
  static constexpr float NOTEGENEPOS = 5;

  struct Refs {
    std::array<Object*, kEightLanes> noteLane;
    EightTimingJudge& timingJudge;
  };

  explicit EightNotePool(Refs refs);

  void TapGenerate(int lane, float timing, bool isPhaseA, int ihen);
  /// Sends every note back up the lanes.
  void Rewind();

 private:
  Refs refs_;
  std::array<EightNoteMove*, NOTEMAX> noteMove_{};
  int nextGeneNote_ = 0;
};

}  // namespace olvex
