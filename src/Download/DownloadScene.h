#pragma once

#include <memory>

#include "Common/File/DownloadFileManager.h"
#include "Common/System/SceneName.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// The way into the scene that fetches the files which the game cannot start without.
class DownloadScene {
 public:
  struct DownloadSceneParameter {
    std::shared_ptr<DownloadFileManager> cDlFileMgr;
  };

  static void SceneMove(DownloadSceneParameter parameter) {
    cParameter = std::move(parameter);
    Scene::Load(SceneName::Download);
  }
  static const DownloadSceneParameter& GetSceneParameter() { return cParameter; }

 private:
  static inline DownloadSceneParameter cParameter;
};

void BuildDownloadScene(Scene& scene);

}  // namespace olvex
