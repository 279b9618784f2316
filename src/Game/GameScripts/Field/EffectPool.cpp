/*
 * Builds four rings of reusable hit effects and plays one by taking the next in its ring and
 * restarting it. The rings for both skins are built up front, and the skin setting is read on each
 * call, so a change of skin applies from the next hit. A judged hit goes to one of two graded
 * rings; the light and the spark play only for back skin 0.
 */
#include "Game/GameScripts/Field/EffectPool.h"

#include "Common/System/tLaneSettingPlayerPrefs.h"
#include "Game/GameScripts/Field/DrawOrder.h"

namespace olvex {
namespace {

bool IsLbSkin() { return tLaneSettingPlayerPrefs::LoadBackSkin() == 0; }

std::vector<Sprite> PicturesByGrade(std::string_view family) {
  std::vector<Sprite> pictures;
  // The place in the list is the grade number by which `JudgeEffect::Generate` picks, so the loop
  // has to run upwards from 0.
  for (int judge = 0; judge <= static_cast<int>(Judge::Ok); ++judge) {
    pictures.push_back(Pictures::Load(fmt::format("Play/Effect{}{}", family, judge)));
  }
  return pictures;
}

JudgeEffect::Style Light() {
  // It shrinks: the fade lasts half a second, in which the scale falls from 1 to about 1 - 1.6 *
  // 0.5 = 0.2.
  return {.effSpr = {Pictures::Load("Play/EffectLight")}, .size = 1, .zoomVec = -1.6f, .blend = Blend::Additive};
}

JudgeEffect::Style Hexagons() {
  return {.effSpr = PicturesByGrade("Lb"), .size = 1.3f, .zoomVec = 1.3f, .firstScale = 0.75f};
}

JudgeEffect::Style Rings() {
  return {.effSpr = PicturesByGrade("Old"), .size = 1.3f, .zoomVec = 2, .firstScale = 0.4f};
}

JudgeEffect::Style Spark() {
  return {.effSpr = {Pictures::Load("Play/EffectLong")},
          .size = 0.55f,
          .zoomVec = -1,
          .isRotate = true,
          .isSplash = true,
          .blend = Blend::Additive};
}

}  // namespace

EffectPool::EffectPool()
    : lightEffects_(MakePool("LIGHTEFFECT", EFFECTMAX, Light())),
      lbEffects_(MakePool("EFFECT", EFFECTMAX, Hexagons())),
      oldEffects_(MakePool("OLDEFFECT", EFFECTMAX, Rings())),
      longEffects_(MakePool("LONGEFFECT", LONGMAX, Spark())) {
  object().order = DrawOrder::kEffect;
}

VisualPool<JudgeEffect> EffectPool::MakePool(const char* name, int size, JudgeEffect::Style style) {
  // The pool calls this for each object it makes, so the style is copied into every effect and not
  // moved.
  return {object(), name, size,
          [style = std::move(style)](Object& effect) -> JudgeEffect& { return effect.Add<JudgeEffect>(style); }};
}

void EffectPool::EffectGenerate(Judge judge, float x) {
  const bool isLbSkin = IsLbSkin();
  (isLbSkin ? lbEffects_ : oldEffects_).Recycle().Generate(static_cast<int>(judge), x);
  // The light has one picture for all grades, hence the 0.
  if (isLbSkin) lightEffects_.Recycle().Generate(0, x);
}

void EffectPool::LongEffectGenerate(float x) {
  if (IsLbSkin()) longEffects_.Recycle().Generate(0, x);
}

}  // namespace olvex
