#pragma once

#include <functional>

#include "Common/System/tFade.h"
#include "Game/GameScripts/Hud/ButtonCounter.h"

namespace olvex {

/// A play's four-tap quit or retry button, which knows where each mode goes back to.
class tButtonCounter : public ButtonCounter {
 public:
  tButtonCounter(Text& txt, std::string scene, tFade& fade, std::function<void()> stopPlay);

  void ButtonPush() { Touch(); }

 private:
  void Start() override;
  void Leave() override;

  tFade& fade_;
  std::function<void()> stopPlay_;
};

/// The scene from which the running play was started.
const char* SelectSceneOfPlay();

/// The buttons "Quit" and "Retry" at the top left. `stopPlay` is called as the fade begins.
tButtonCounter& AddQuitButton(Scene& scene, tFade& fade, std::function<void()> stopPlay);
tButtonCounter& AddRetryButton(Scene& scene, tFade& fade, std::function<void()> stopPlay);

}  // namespace olvex
