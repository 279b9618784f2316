/*
 * Changes scenes behind a `MaskFade`, either plain black or a wipe with a random mask. Both store
 * the target name, start the covering fade and load once its duration has passed. The directions
 * are opposite: `tFadeBlack` covers with `FadeIn`, `tFadeUIAnim` with `FadeOut`.
 */
#include "Common/System/MaskFades.h"

#include "Common/Ui/Palette.h"
#include "Platform/Core/Random.h"
#include "Platform/Input/Input.h"

namespace olvex {
namespace {

MaskFade& AddCover(Scene& scene, std::string name, Color color) {
  Object& root = scene.Canvas().AddChild(std::move(name));
  root.order = ui::kFadeOrder;
  MaskFade& fade = root.Add<MaskFade>();
  fade.color = color;
  return fade;
}

}  // namespace

void tFadeBlack::SceneChange(std::string sceneName) {
  scene_ = std::move(sceneName);
  FadeIn();
  // The load waits as long as the fade lasts; loading at once would cut it off. The name sits in a
  // member because the callback runs after this call has returned.
  Invoke(kSeconds, [this] { Scene::Load(scene_); });
}

void tFadeBlack::Update() {
  if (Input::KeyDown(Key::Z)) FadeOut();
}

void tFadeUIAnim::Awake() {
  fade_.range = 1;
  if (autoFadeIn) FadeIn();
  // With both flags set this second call does nothing, as `fadeIn_` is already true.
  if (lateAutoFadeIn) Invoke(0.5, [this] { LateFadeIn(); });
}

void tFadeUIAnim::PickMask() {
  const int index = Random::Range(0, static_cast<int>(masks_.size()));
  Log::Debug("{}", index);
  // Needs at least one mask. `AddFadeUIAnim` passes three, so the index is 0, 1 or 2.
  fade_.mask = masks_[index];
}

void tFadeUIAnim::FadeIn() {
  if (std::exchange(fadeIn_, true)) return;
  PickMask();
  fade_.FadeIn(kSeconds);
}

void tFadeUIAnim::FadeOut() {
  PickMask();
  fade_.FadeOut(kSeconds);
}

void tFadeUIAnim::SceneChange(std::string sceneName) {
  scene_ = std::move(sceneName);
  FadeOut();
  Invoke(kSeconds, [this] { Scene::Load(scene_); });
}

void tFadeUIAnim::Update() {
  if (Input::KeyDown(Key::Z)) FadeOut();
  if (Input::KeyDown(Key::X)) FadeIn();
}

tFadeBlack& AddFadeBlack(Scene& scene) {
  MaskFade& fade = AddCover(scene, "FadeBlack", kBlack);
  fade.inverted = true;
  return fade.object().Add<tFadeBlack>(fade);
}

tFadeUIAnim& AddFadeUIAnim(Scene& scene) {
  MaskFade& fade = AddCover(scene, "FadeUI", ui::kInk);
  return fade.object().Add<tFadeUIAnim>(
      fade, std::vector{Pictures::Load("Ui/Mask/0"), Pictures::Load("Ui/Mask/1"), Pictures::Load("Ui/Mask/2")});
}

}  // namespace olvex
