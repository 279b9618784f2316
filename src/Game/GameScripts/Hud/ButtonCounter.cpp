/*
 * Counts taps down from four, showing how many are left, and starts over when half a second passes
 * without one.
 */
#include "Game/GameScripts/Hud/ButtonCounter.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

ButtonCounter::ButtonCounter(Text& txt, std::string scene) : sceneName(std::move(scene)), txt_(txt) {
  txt_.object().SetActive(false);
}

void ButtonCounter::Touch() {
  // Once the count is used up, further taps do nothing until it is reset, so a fifth quick tap
  // does not leave twice.
  if (count_ == 0) return;
  timer_ = 0;
  txt_.SetText(NumberText(--count_, "0"));
  txt_.object().SetActive(true);
  if (count_ == 0) Leave();
}

void ButtonCounter::Leave() { Scene::Load(sceneName); }

void ButtonCounter::Update() {
  constexpr float kPatience = 0.5f;
  if (count_ == kTaps) return;
  timer_ += Time::Delta();
  if (timer_ < kPatience) return;
  count_ = kTaps;
  txt_.object().SetActive(false);
}

}  // namespace olvex
