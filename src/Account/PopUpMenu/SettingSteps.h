#pragma once

/// One step of each device setting that a panel can change. A step that would leave the bounds is refused.
namespace olvex::SettingSteps {

void Volume(int step);
void TapSound(float step);
void JudgeAdjust(bool up);
void JudgeDelay(bool up);

}  // namespace olvex::SettingSteps
