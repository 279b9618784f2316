#pragma once

#include "Game/GameScripts/Field/VisualPool.h"
#include "Game/GameScripts/TimingJudge.h"

namespace olvex {

/// The note objects of a play. It shows each spawned note and hands it to the judge.
class NotePool : public Component {
 public:
  struct Refs {
    LaneManager& lanes;
    TimingJudge& timingJudge;
    tClickSounds& clickSounds;
  };

  explicit NotePool(Refs refs);

  void Generate(const PlannedNote& note);
  /// Brings the notes' clock and speed up to date; once a frame, before they are spawned or moved.
  void Follow(float clock, float noteSpeed);

 private:
  template <class Visual>
  VisualPool<Visual> MakePool(const char* name, int size, float degrees = 0);
  NoteMove& Show(VisualPool<NoteMove>& pool, const PlannedNote& note);

  Refs refs_;
  NoteField field_;
  VisualPool<LongMove> longs_;
  VisualPool<NoteMove> dummyHolds_;
  VisualPool<NoteMove> holds_;
  VisualPool<NoteMove> notes_;
  int longBackLayer_;
};

}  // namespace olvex
