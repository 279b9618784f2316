/*
 * Draws hit bursts from a fixed pool of effects. EffectGenerate recycles one, places it on the
 * lane's middle and lets the anomaly suppress or hasten it.
 */
#include "Eight/Play/EightEffectPool.h"

#include "Eight/Play/EightField.h"
#include "Eight/Rules/Ihen.h"
#include "Game/GameScripts/Field/DrawOrder.h"

namespace olvex {
namespace {

EightJudgeEffect& AddEffect(Object& object) {
  EightJudgeEffect::Style style{.effSpr = {}, .size = 1, .zoomVec = 5, .firstScale = 0, .isRotate = true};
  // Sprites are added in the order of Judge's values, Ok included, because EffectGenerate selects
  // by that number.
  for (int judge = 0; judge <= static_cast<int>(Judge::Ok); ++judge) {
    style.effSpr.push_back(Pictures::Load(fmt::format("Play/EffectLb{}", judge)));
  }
  return object.Add<EightJudgeEffect>(std::move(style));
}

}  // namespace

EightEffectPool::EightEffectPool() : effects_(object(), "EFFECT", EFFECTMAX, AddEffect) {
  object().order = DrawOrder::kEffect;
}

void EightEffectPool::EffectGenerate(Judge judge, int lane, int ihen) {
  if (ihen == Ihen::NoEffects) return;
  const float zoomFactor = ihen == Ihen::HastyEffects ? 1.5f : 1;
  effects_.Recycle().Generate(static_cast<int>(judge), EightField::LaneX(lane), zoomFactor);
}

}  // namespace olvex
