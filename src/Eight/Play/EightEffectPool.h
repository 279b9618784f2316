#pragma once

#include "Game/GameScripts/Field/JudgeEffect.h"
#include "Game/GameScripts/Field/VisualPool.h"
#include "Game/Rules/Judge.h"

namespace olvex {

using EightJudgeEffect = JudgeEffect;

/// The bursts that hits set off on the judge line.
class EightEffectPool : public Component {
 public:
  static constexpr int EFFECTMAX = 15;

  EightEffectPool();

  void EffectGenerate(Judge judge, int lane, int ihen);

 private:
  VisualPool<EightJudgeEffect> effects_;
};

}  // namespace olvex
