#pragma once

#include <array>

#include "Common/System/SceneChangeCamera.h"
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
  /// How long each finger has been moving.
  std::array<float, 10> touchTime_{};
};

}  // namespace olvex
