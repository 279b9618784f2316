#include "Menu/tMenuInpt.h"

#include "Platform/Core/Settings.h"
#include "Platform/Input/Input.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

void tMenuInpt::Start() {}

void tMenuInpt::Update() {
  if (!Input::PointerDown()) return;
  if (std::exchange(guestFlg, false)) LeaveInSilence(SceneName::SongSelect);
  if (std::exchange(warningFlg, false)) refs_.loginWarningObj.Close();
  if (std::exchange(guestAprilFlg, false)) SceneChange(SceneName::EightSelect);
}

void tMenuInpt::SongSlectButton() { refs_.guestObj.Open(); }

void tMenuInpt::VSSelectButton() {
  refs_.loginWarningObj.Open();
  warningFlg = true;
}

void tMenuInpt::AprilFoolButton() { refs_.guestAprilObj.Open(); }

void tMenuInpt::NewsButton() {
  Scene::Load(SceneName::News);
  Desktop::OpenUrl(Settings::Instance().socialPage);
}

void tMenuInpt::ContactTap() { Desktop::OpenUrl(Settings::Instance().contactPage); }

void tMenuInpt::LeaveInSilence(const char* sceneName) { SceneChange(sceneName); }

void tMenuInpt::OpenCourses(const char*) { SceneChange(SceneName::MedleySelect); }

}  // namespace olvex
