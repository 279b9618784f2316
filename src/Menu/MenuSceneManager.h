#pragma once

#include "Common/System/SceneName.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// The way into the menu from the start-up screens.
struct MenuSceneManager {
  static constexpr const char* SCENE_NAME = SceneName::Menu;

  static void MoveScene() { Scene::Load(SCENE_NAME); }
};

void BuildMenuScene(Scene& scene);

}  // namespace olvex
