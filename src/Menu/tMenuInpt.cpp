/*
 * Carries out the menu taps that depend on login, leave the app or need something done before the
 * scene changes. A guest's tap opens a notice, and Update lets a later touch answer it through
 * flags that are cleared as they are read.
 */
#include "Menu/tMenuInpt.h"

#include "Account/User/MyUserData.h"
#include "Common/HandOff/MedleySelection.h"
#include "Common/System/tBGMPlayer.h"
#include "Platform/Core/Settings.h"
#include "Platform/Input/Input.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

void tMenuInpt::Start() { tBGMPlayer::Instance().TitleMusicPlay(); }

void tMenuInpt::Update() {
  if (!Input::PointerDown()) return;
  // Reading and clearing in one step makes one touch act once, even if the fade keeps this scene
  // alive for more frames.
  if (std::exchange(guestFlg, false)) LeaveInSilence(SceneName::SongSelect);
  if (std::exchange(warningFlg, false)) refs_.loginWarningObj.Close();
  if (std::exchange(guestAprilFlg, false)) SceneChange(SceneName::EightSelect);
}

void tMenuInpt::SongSlectButton() { MyUserData::IsAutoLoginMode() ? OnGestPlayButton() : refs_.guestObj.Open(); }

void tMenuInpt::VSSelectButton() {
  if (MyUserData::IsAutoLoginMode()) return SceneChange(SceneName::VSSelect);
  refs_.loginWarningObj.Open();
  warningFlg = true;
}

void tMenuInpt::AprilFoolButton() {
  MyUserData::IsAutoLoginMode() ? AprilFoolGuestButton() : refs_.guestAprilObj.Open();
}

void tMenuInpt::NewsButton() {
  Scene::Load(SceneName::News);
  Desktop::OpenUrl(Settings::Instance().socialPage);
}

void tMenuInpt::ContactTap() { Desktop::OpenUrl(Settings::Instance().contactPage); }

void tMenuInpt::LeaveInSilence(const char* sceneName) {
  tBGMPlayer::Instance().MusicStop();
  SceneChange(sceneName);
}

void tMenuInpt::OpenCourses(const char* family) {
  // Set before the change begins, so the choice is in place when the course scene is built.
  MedleySelection::medleyName = family;
  SceneChange(SceneName::MedleySelect);
}

}  // namespace olvex
