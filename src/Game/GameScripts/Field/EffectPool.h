#pragma once

#include "Game/GameScripts/Field/JudgeEffect.h"
#include "Game/GameScripts/Field/VisualPool.h"
#include "Game/Rules/Judge.h"

namespace olvex {

/// The hit effects of the chosen stage skin.
class EffectPool : public Component {
 public:
  static constexpr int EFFECTMAX = 15;
  static constexpr int LONGMAX = 30;

  EffectPool();

  void EffectGenerate(Judge judge, float x);
  /// A spark from a long or hold note.
  void LongEffectGenerate(float x);

 private:
  VisualPool<JudgeEffect> MakePool(const char* name, int size, JudgeEffect::Style style);

  VisualPool<JudgeEffect> lightEffects_;
  VisualPool<JudgeEffect> lbEffects_;
  VisualPool<JudgeEffect> oldEffects_;
  VisualPool<JudgeEffect> longEffects_;
};

}  // namespace olvex
