/*
 * Flips a play option by its name and shows a given state on its button. Flip returns nothing, so
 * the caller reads the new state itself for ShowSwitch.
 */
#include "SongSelect/PlayOptions.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/System/ySaveData.h"
#include "Common/Ui/Buttons.h"

namespace olvex::PlayOptions {

void Flip(std::string_view modname) {
  if (modname == kExJudge) ySaveData::SaveSetting(!ySaveData::LoadSetting());
  if (modname == kAuto) SelectToGameDatas::Auto = !SelectToGameDatas::Auto;
  if (modname == kMirror) SelectToGameDatas::Mirror = !SelectToGameDatas::Mirror;
}

void ShowSwitch(Object& button, bool on) {
  button.alpha = on ? 1 : 0.5f;
  ui::SetSelected(button, on);
}

}  // namespace olvex::PlayOptions
