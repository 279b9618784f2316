#pragma once

#include <string>
#include <vector>

#include "Platform/Draw/MaskFade.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// Changes scene through plain black. The scene starts covered, until `FadeOut`.
class tFadeBlack : public Component {
 public:
  explicit tFadeBlack(MaskFade& fade) : fade_(fade) {}

  void SceneChange(std::string sceneName);
  void FadeIn() { fade_.FadeIn(kSeconds); }
  void FadeOut() { fade_.FadeOut(kSeconds); }
  void LateFadeOut() { FadeOut(); }

 private:
  static constexpr float kSeconds = 0.5f;

  void Awake() override { fade_.FadeIn(0); }
  void Update() override;

  MaskFade& fade_;
  std::string scene_;
};

/// Changes scene through a wipe whose pattern is picked at random.
class tFadeUIAnim : public Component {
 public:
  tFadeUIAnim(MaskFade& fade, std::vector<Sprite> masks) : fade_(fade), masks_(std::move(masks)) {}

  bool autoFadeIn = true;
  bool lateAutoFadeIn = false;

  void SceneChange(std::string sceneName);
  /// Uncovers, once for each scene.
  void FadeIn();
  void LateFadeIn() { FadeIn(); }
  void FadeOut();

 private:
  static constexpr float kSeconds = 0.7f;

  void Awake() override;
  void Update() override;
  void PickMask();

  MaskFade& fade_;
  std::vector<Sprite> masks_;
  std::string scene_;
  bool fadeIn_ = false;
};

tFadeBlack& AddFadeBlack(Scene& scene);
tFadeUIAnim& AddFadeUIAnim(Scene& scene);

}  // namespace olvex
