#include "Game/LaneSetting/tLaneSettingInput.h"

#include "Common/System/SceneName.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Collider.h"

namespace olvex {

void tLaneSettingInput::Update() {
  constexpr float kLongestMove = 0.1f;
  for (const Touch& touch : Input::Touches()) {
    if (touch.fromKey || touch.fingerId >= std::ssize(touchTime_)) continue;
    float& moved = touchTime_[touch.fingerId];
    if (touch.phase == TouchPhase::Began) moved = 0;
    if (touch.phase == TouchPhase::Moved) moved += Time::Delta();
    if (touch.phase != TouchPhase::Ended || moved > kLongestMove) continue;
    std::array<RaycastHit, 1> first;
    for (const RaycastHit& hit : Raycast(touch.position, first)) Activate(hit.object->name);
  }
}

void tLaneSettingInput::Activate(std::string_view name) const {
  tLaneSettingMgr& page = refs_.myPage;
  const float sign = name.ends_with("Up") ? 1 : -1;
  if (name == "Menu") refs_.sceneChangeCamera.SceneChange(SceneName::Menu);
  if (name == "OutUp" || name == "OutDown") page.OutSideChange(sign * 0.5f);
  if (name == "BackGrUp" || name == "BackGrDown") page.BackGroundChange(sign * 0.5f);
  if (name == "CameraUp" || name == "CameraDown") page.CameraPosChange(sign * 0.1f);
  if (name == "TiltUp" || name == "TiltDown") page.LaneTiltChange(sign * 0.5f);
  if (name == "Layer") page.LayerChange();
}

}  // namespace olvex
