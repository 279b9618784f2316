#pragma once

#include <string>

#include "Platform/Scene/Component.h"

namespace olvex {

/// Changes scene by swinging its camera a quarter turn away, and can swing it in as a scene starts.
class SceneChangeCamera : public Component {
 public:
  explicit SceneChangeCamera(bool fadeIn) : fadeIn_(fadeIn) {}

  void SceneChange(std::string sceneName);

 private:
  void Update() override;

  float rotate_ = -90;
  std::string scene_;
  bool fadeIn_;
  bool fadeOut_ = false;
};

}  // namespace olvex
