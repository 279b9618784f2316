/*
 * Turns taps found by a ray into setting steps or a return to the menu, by matching the tapped
 * object's name; an unknown name does nothing.
 */
#include "Game/LaneSetting/tLaneSettingInput.h"

#include "Common/System/SceneName.h"

namespace olvex {

void tLaneSettingInput::Update() {
  taps_.Poll([this](const Object& area) { Activate(area.name); });
}

void tLaneSettingInput::Activate(std::string_view name) const {
  tLaneSettingMgr& page = refs_.myPage;
  // Names that don't end in "Up" get -1, which suits the "Down" ones; "Menu" and "Layer" don't use
  // it.
  const float sign = name.ends_with("Up") ? 1 : -1;
  if (name == "Menu") refs_.sceneChangeCamera.SceneChange(SceneName::Menu);
  if (name == "OutUp" || name == "OutDown") page.OutSideChange(sign * 0.5f);
  if (name == "BackGrUp" || name == "BackGrDown") page.BackGroundChange(sign * 0.5f);
  if (name == "CameraUp" || name == "CameraDown") page.CameraPosChange(sign * 0.1f);
  if (name == "TiltUp" || name == "TiltDown") page.LaneTiltChange(sign * 0.5f);
  if (name == "Layer") page.LayerChange();
}

}  // namespace olvex
