#pragma once

#include "Eight/Play/EightTimingJudge.h"

namespace olvex {

/// Hands every new touch on a lane to the judge.
class EightInput : public Component {
 public:
  explicit EightInput(EightTimingJudge& timingJudge);

 private:
  void Start() override;
  void Update() override;

  EightTimingJudge& timingJudge_;
};

}  // namespace olvex
