/*
 * Plays one burst: `Generate` undoes what the last use did to the pose and alpha and activates the
 * object, then `Update` scales and fades it until it deactivates itself.
 */
#include "Game/GameScripts/Field/JudgeEffect.h"

#include "Platform/Core/Random.h"

namespace olvex {

// The base is built first, so it reads the first picture before the style is moved away. The list
// must not be empty.
JudgeEffect::JudgeEffect(Style style) : Image(style.effSpr.front()), style_(std::move(style)) {
  object().rect = {0, 0, style_.size, style_.size};
  blend = style_.blend;
}

void JudgeEffect::Generate(int judge, float x, float zoomFactor) {
  zoomFactor_ = zoomFactor;
  if (judge < std::ssize(style_.effSpr)) sprite = style_.effSpr[judge];
  color.a = 1;
  object().position = {x, 0, 0};
  object().rotation.z = style_.isSplash ? static_cast<float>(Random::Range(0, 360)) : 0;
  object().scale = Vec3(style_.firstScale);
  object().SetActive(true);
}

void JudgeEffect::Update() {
  const float delta = Time::Delta();
  object().scale += style_.zoomVec * zoomFactor_ * delta;
  if (style_.isRotate) object().rotation.z += 100 * delta;
  if (style_.isSplash) object().position.y += 2.2f * delta;
  // From 1 at 2 a second, a burst lasts half a second whatever its style.
  color.a -= 2 * delta;
  if (color.a <= 0) object().SetActive(false);
}

}  // namespace olvex
