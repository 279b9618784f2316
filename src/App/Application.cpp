/*
 * Starts the engine with the scene table, then applies the language and installs the notice before
 * the table's first scene loads.
 */
#include "App/Application.h"

#include "App/SceneTable.h"
#include "Common/MessageBox/SaveFaultNotice.h"
#include "Common/System/tLocalize.h"

namespace olvex {

Application::Application(const Options& options) : Engine(options, SceneTable()) {
  tLocalize::ApplyStoredLanguage();
  SaveFaultNotice::Install();
  Scene& scene = Scene::Instance();
  Scene::Load(scene.Table().front().name);
  scene.EndFrame();
}

}  // namespace olvex
