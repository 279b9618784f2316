#pragma once

#include "Common/System/SceneName.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// The way back to the title, where every restart begins.
struct TitleSceneManager {
  static constexpr const char* SCENE_NAME = SceneName::Title;

  static void MoveScene() { Scene::Load(SCENE_NAME); }
};

}  // namespace olvex
