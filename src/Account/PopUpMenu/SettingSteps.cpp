/*
 * Hands the load and save functions of a setting, its step and its bounds to `Step`, which writes
 * the new value back only when it lies within the bounds, both ends included.
 */
#include "Account/PopUpMenu/SettingSteps.h"

#include "Common/System/Preference.h"
#include "Common/System/ySaveData.h"

namespace olvex::SettingSteps {
namespace {

constexpr float kJudgeStep = 0.05f;

template <class T>
void Step(const auto& load, const auto& save, T step, T min, T max) {
  // A value past a bound is dropped, not clamped: if the next volume were 103, the old one would
  // stay and 100 would not be saved.
  const T value = SteppedSetting(load(), step);
  if (value >= min && value <= max) save(value);
}

}  // namespace

void Volume(int step) { Step(ySaveData::LoadVolume, ySaveData::SaveVolume, step, 0, 100); }

void TapSound(float step) { Step(ySaveData::LoadTapSound, ySaveData::SaveTapSound, step, 0.0f, 100.0f); }

void JudgeAdjust(bool up) {
  Step(ySaveData::LoadJudgeControlValue, ySaveData::SaveJudgeControlValue, up ? kJudgeStep : -kJudgeStep, -8.0f, 8.0f);
}

void JudgeDelay(bool up) {
  Step(ySaveData::LoadJudgeDelayValue, ySaveData::SaveJudgeDelayValue, up ? kJudgeStep : -kJudgeStep, -4.0f, 4.0f);
}

}  // namespace olvex::SettingSteps
