#pragma once

#include "Game/GameScripts/Field/LaneWide.h"
#include "Game/GameScripts/Field/NoteLook.h"
#include "Game/Rules/ChartPlan.h"

namespace olvex {

/// A pooled tap, hold, damage or dummy note. It falls by the clock, so it is drawn where it is judged.
class NoteMove : public Component {
 public:
  explicit NoteMove(const NoteField& field);

  void Generate(const PlannedNote& note, const LaneWide& lane);
  /// Fades the note where it is.
  void FastMiss() { isDeleting_ = true; }
  void Hide() { object().SetActive(false); }

  float DueTime() const { return note_.time; }
  bool IsFalling() const { return !isDeleting_; }

  /// Set when a hold note is judged: it vanishes on the line.
  bool holdJudge = false;

 private:
  void Update() override;
  void FitToLane();

  const NoteField& field_;
  Image& image_;
  const LaneWide* lane_ = nullptr;
  PlannedNote note_;
  bool isDeleting_ = false;
};

}  // namespace olvex
