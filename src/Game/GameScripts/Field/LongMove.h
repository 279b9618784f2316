#pragma once

#include "Game/GameScripts/Field/LaneWide.h"
#include "Game/GameScripts/Field/NoteLook.h"
#include "Game/Rules/ChartPlan.h"

namespace olvex {

/// A pooled long note: a head and a body that fall by the clock.
class LongMove : public Component {
 public:
  explicit LongMove(const NoteField& field);

  void Generate(const PlannedNote& note, const LaneWide& lane);
  /// From now on the note sinks into the judge line instead of passing it.
  void Catch() { isCaught_ = true; }
  /// Fades the note out.
  void Delete() { isDeleting_ = true; }

  float EndTime() const { return note_.endTime; }

 private:
  void Update() override;

  const NoteField& field_;
  Image& body_;
  Image& head_;
  const LaneWide* lane_ = nullptr;
  PlannedNote note_;
  bool isCaught_ = false;
  bool isDeleting_ = false;
};

}  // namespace olvex
