/*
 * Leads out of an older result, stopping the music before each change of scene. The `Push` methods
 * are called by buttons and leave through the fade. `Update` polls for taps on hit areas and hands
 * the name of the tapped object to `Activate`, which shares the result, leaves through the camera
 * or loads a scene directly.
 */
#include "Result/Older/ResultInput.h"

#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Game/GameScripts/PlayMode.h"

namespace olvex {

void ResultInput::HomeButtonPush() {
  tBGMPlayer::Instance().MusicStop();
  refs_.fade.SceneChange(IsPlayMode(PlayModes::LbJudge) ? SceneName::LbJudgeChallenge : SceneName::SongSelect);
}

void ResultInput::EventButtonPush() {
  tBGMPlayer::Instance().MusicStop();
  refs_.fade.SceneChange(SceneName::Event);
}

void ResultInput::RetryButtonPush() {
  tBGMPlayer::Instance().MusicStop();
  // `Boost` is a static that outlives the scene, so without this it would carry over into the
  // replay.
  SelectToGameDatas::Boost = false;
  refs_.fade.SceneChange(SceneName::Game);
}

void ResultInput::Update() {
  taps_.Poll([this](const Object& area) { Activate(area.name); });
}

// Names are compared whole, so "cTweet" does not also set off "Tweet". An unknown name falls
// through without effect.
void ResultInput::Activate(std::string_view name) {
  constexpr std::pair<std::string_view, const char*> kExits[] = {
      {"Medley", SceneName::MedleySelect},
      {"ChartLab", SceneName::SongSelect},
      {"Retry", SceneName::Game},
      {"Event", SceneName::Event},
  };
  if (name == "Tweet" || name == "eTweet") Tweet();
  if (name == "cTweet") ClTweet();
  if (name == "Home") {
    tBGMPlayer::Instance().MusicStop();
    refs_.sceneChangeCamera.SceneChange(SceneName::SongSelect);
  }
  for (const auto& [exit, scene] : kExits) {
    if (name != exit) continue;
    tBGMPlayer::Instance().MusicStop();
    SelectToGameDatas::Boost = false;
    Scene::Load(scene);
  }
}

}  // namespace olvex
