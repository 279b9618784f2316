/*
 * Turns the camera about its y axis, from -90 to 0 on entry and from 0 to 90 on leaving, and loads
 * the stored scene when the outward turn ends.
 */
#include "Common/System/SceneChangeCamera.h"

#include "Platform/Scene/Scene.h"

namespace olvex {

void SceneChangeCamera::SceneChange(std::string sceneName) {
  scene_ = std::move(sceneName);
  rotate_ = 0;
  fadeIn_ = false;
  fadeOut_ = true;
}

void SceneChangeCamera::Update() {
  constexpr float kDegreesPerSecond = 450;
  if (!fadeIn_ && !fadeOut_) return;
  const float end = fadeOut_ ? 90 : 0;
  // A quarter turn takes 0.2 seconds; the clamp makes a long frame land exactly on `end`, which
  // the test below relies on.
  rotate_ = std::min(rotate_ + kDegreesPerSecond * Time::Delta(), end);
  object().rotation.y = rotate_;
  if (rotate_ < end) return;
  if (fadeOut_) Scene::Load(scene_);
  fadeIn_ = fadeOut_ = false;
}

}  // namespace olvex
