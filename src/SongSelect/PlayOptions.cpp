#include "SongSelect/PlayOptions.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/System/ySaveData.h"
#include "Common/Ui/Buttons.h"

namespace olvex::PlayOptions {

void Flip(std::string_view modname) {
  if (modname == "exJudge") ySaveData::SaveSetting(!ySaveData::LoadSetting());
  if (modname == "auto") SelectToGameDatas::Auto = !SelectToGameDatas::Auto;
  if (modname == "mirror") SelectToGameDatas::Mirror = !SelectToGameDatas::Mirror;
}

void ShowSwitch(Object& button, bool on) {
  button.alpha = on ? 1 : 0.5f;
  ui::SetSelected(button, on);
}

}  // namespace olvex::PlayOptions
