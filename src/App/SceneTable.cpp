#include "App/SceneTable.h"

#include "Common/System/SceneName.h"
#include "Menu/MenuSceneManager.h"

namespace olvex {

std::vector<SceneEntry> SceneTable() {
  return {
      // Start-up
      {SceneName::Menu, BuildMenuScene},

      // Play

      // Selection

      // Results

      // Profile

      // Eight

      // Multiplayer
  };
}

}  // namespace olvex
