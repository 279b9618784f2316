/*
 * Steps stored values within fixed ranges through StepSetting, then tells the music player or the
 * tap sounds to update where they need it. Speed and judge delay are stored and nothing more, as
 * the calibration classes load them again while running.
 */
#pragma once

#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/Field/tClickSounds.h"
#include "Game/LaneSetting/SettingStep.h"

namespace olvex {

/// The lane settings' controls for speed, timing and the tap sound. The calibration track follows the stored values.
class tLaneSettingCommonSettingManager : public Component {
 public:
  explicit tLaneSettingCommonSettingManager(tClickSounds& clickSounds) : clickSounds_(clickSounds) {}

  // A step past a limit is refused, not clamped: at 30 this leaves 30.
  void SpeedUpButton() { StepSetting(ySaveData::LoadNotesSpeed, 0.5f, 4, 30); }
  void SpeedDownButton() { StepSetting(ySaveData::LoadNotesSpeed, -0.5f, 4, 30); }

  void JudgeAdjustChange(bool up) {
    StepSetting(ySaveData::LoadJudgeControlValue, up ? kOffsetStep : -kOffsetStep, -8, 8);
    tBGMPlayer::Instance().PrisetUpdate();
  }

  void JudgeDelayChange(bool up) {
    StepSetting(ySaveData::LoadJudgeDelayValue, up ? kOffsetStep : -kOffsetStep, -4, 4);
  }

  void TapSoundChange(int val) {
    // StepSetting deduces T from the setting and the step alike, so the int has to be cast. The
    // sound below plays even when the step is refused.
    StepSetting(ySaveData::LoadTapSound, static_cast<float>(val), 0, 100);
    clickSounds_.TapSoundUpdate();
    clickSounds_.ClickPlay();
  }

 private:
  static constexpr float kOffsetStep = 0.05f;

  tClickSounds& clickSounds_;
};

}  // namespace olvex
