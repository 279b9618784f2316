/*
 * Builds the quit and retry buttons of a play and works out which scene quitting leads to. A tap
 * goes through ButtonPush to the base class's counting, and Leave then stops the play and starts
 * the fade. The target scene given at construction doubles as the button's role, which Start reads
 * to redirect or hide it.
 */
#include "Game/GameScripts/tButtonCounter.h"

#include "Common/SongData/SpecialSongs.h"
#include "Common/System/SceneName.h"
#include "Common/Ui/Buttons.h"
#include "Game/GameScripts/PlayMode.h"

namespace olvex {
namespace {

using enum PlayModes;

tButtonCounter& AddButton(Scene& scene, const char* name, float x, const char* symbol, const char* target, tFade& fade,
                          std::function<void()> stopPlay) {
  Button& button = ui::GlyphButton(scene.Canvas(), name, {x, 28, 84, 84}, symbol);
  Text& count = ui::Label(button.object(), "Count", {0, 88, 84, 56}, {}, ui::kNumber.Centred().Painted(ui::kGold));
  // The counter sits on the button's own object, so when Start deactivates that object the whole
  // button disappears.
  auto& counter = button.object().Add<tButtonCounter>(count, target, fade, std::move(stopPlay));
  button.OnTap(counter, &tButtonCounter::ButtonPush);
  return counter;
}

}  // namespace

// The first match wins. The Eight scene goes back to its own selection whatever the mode, and an
// ExTrack play of a song other than `kChallengeSongId` falls through to SongSelect.
const char* SelectSceneOfPlay() {
  if (Scene::Name() == SceneName::Eight) return SceneName::EightSelect;
  if (IsPlayMode(Event)) return SceneName::Event;
  if (IsPlayMode(LbJudge)) return SceneName::LbJudgeChallenge;
  if (IsPlayMode(MultiPlay)) return SceneName::Menu;
  if (IsCourse()) return SceneName::MedleySelect;
  if (IsPlayMode(ExTrack) && SelectToGameDatas::SongNumber() == kChallengeSongId) return SceneName::DromelPlay;
  return SceneName::SongSelect;
}

tButtonCounter::tButtonCounter(Text& txt, std::string scene, tFade& fade, std::function<void()> stopPlay)
    : ButtonCounter(txt, std::move(scene)), fade_(fade), stopPlay_(std::move(stopPlay)) {}

void tButtonCounter::Start() {
  // A target other than Game marks the quit button, so the SongSelect it was built with is
  // replaced here by the scene the play came from. The retry button keeps Game as its target and
  // is hidden in modes that allow no second try.
  if (sceneName != SceneName::Game) {
    sceneName = SelectSceneOfPlay();
  } else if (IsPlayMode(Event, MultiPlay, ExTrack, Medley, NewDan)) {
    object().SetActive(false);
  }
}

void tButtonCounter::Leave() {
  // The play is stopped before the fade is requested, so it does not run on while the old scene is
  // still visible.
  stopPlay_();
  fade_.SceneChange(sceneName);
}

tButtonCounter& AddQuitButton(Scene& scene, tFade& fade, std::function<void()> stopPlay) {
  return AddButton(scene, "Quit", 28, "Close", SceneName::SongSelect, fade, std::move(stopPlay));
}

tButtonCounter& AddRetryButton(Scene& scene, tFade& fade, std::function<void()> stopPlay) {
  return AddButton(scene, "Retry", 128, "Retry", SceneName::Game, fade, std::move(stopPlay));
}

}  // namespace olvex
