#pragma once

#include "Common/System/SceneChangeCamera.h"
#include "Common/Ui/TapRay.h"
#include "Game/LaneSetting/tLaneSettingMgr.h"

namespace olvex {

/// The lane settings' controls that are found by a ray and told apart by name.
class tLaneSettingInput : public Component {
 public:
  struct Refs {
    tLaneSettingMgr& myPage;
    SceneChangeCamera& sceneChangeCamera;
  };

  explicit tLaneSettingInput(Refs refs) : refs_(refs) {}

 private:
  void Update() override;
  void Activate(std::string_view name) const;

  Refs refs_;
  TapRay taps_{0.1f};
};

}  // namespace olvex
