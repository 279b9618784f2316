#pragma once

#include <string>

#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// The curtain that every change of screen goes through, on each scene's object "LoadingBg".
class tFade : public Component {
 public:
  struct Refs {
    Animator& anim;
    Text& tipTxt;
    Object& tapBlocker;
    Object& downloadObj;
  };

  explicit tFade(Refs refs) : refs_(refs) {}

  /// Uncover as the scene starts, or half a second later.
  bool autoFadeIn = true;
  bool lateAutoFadeIn = false;

  void SceneChange(std::string sceneName);
  /// Covers the screen with a new tip and loads nothing.
  void FadeOut();
  void SceneChangeDownload(std::string sceneName);
  /// Loads the named scene, or without a name the remembered one, at once.
  void SceneChangeNoFade(std::string sceneName = {});

  /// Uncovers, once for each scene.
  void FadeIn();
  void TapUnlock() { refs_.tapBlocker.SetActive(false); }
  /// Takes a `FadeOut` back, when the work that it covered has failed.
  void Uncover();

  /// The indicator on the cover that is shown while song data is fetched.
  Object& downloadObj() const { return refs_.downloadObj; }

 private:
  void Awake() override;

  static inline std::string deisplayTips;

  Refs refs_;
  std::string scene_;
  bool fadeIn_ = false;
  bool covering_ = false;
};

/// Gives a scene its "LoadingBg".
tFade& AddFade(Scene& scene);

}  // namespace olvex
