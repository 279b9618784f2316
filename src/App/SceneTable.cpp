#include "App/SceneTable.h"

#include "Common/System/SceneName.h"
#include "Game/GameScripts/tGameManager.h"
#include "Game/LaneSetting/tLaneSettingMgr.h"
#include "Menu/MenuSceneManager.h"

namespace olvex {

std::vector<SceneEntry> SceneTable() {
  return {
      // Start-up
      {SceneName::Menu, BuildMenuScene},

      // Play
      {SceneName::Game, BuildGameScene},
      {SceneName::LaneSetting, BuildLaneSettingScene},

      // Selection

      // Results

      // Profile

      // Eight

      // Multiplayer
  };
}

}  // namespace olvex
