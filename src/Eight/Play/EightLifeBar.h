#pragma once

#include "Eight/Rules/GameLevel.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// The player's life. What a phase costs stays pending until its verdict commits or forgives it.
class EightLifeBar : public Component {
 public:
  struct Refs {
    Graphic& phaseGauge;
    Graphic& mainGauge;
    Text& lifeCount;
  };

  explicit EightLifeBar(Refs refs) : refs_(refs) { hpChangeMain(kEightFullLife); }

  /// As committed at the start of the phase. It may be 0 or less.
  int mainHp() const { return mainHp_; }
  /// The main life less what this phase has cost so far.
  int phaseHp() const { return phaseHp_; }

  void hpChangePhase(int count);
  /// Sets both lives.
  void hpChangeMain(int count);

 private:
  Refs refs_;
  int mainHp_ = 0;
  int phaseHp_ = 0;
};

}  // namespace olvex
