#pragma once

#include "Platform/Draw/VideoPlayer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// Five short clips on how to play, each with a caption.
class TutorialScripts : public Component {
 public:
  struct Refs {
    VideoPlayer& videoPlayer;
    Text& heading;
    Text& caption;
    Text& pageNumber;
  };

  explicit TutorialScripts(Refs refs) : refs_(refs) {}

  /// Wraps round at both ends.
  void PageChange(bool up);

 private:
  void Start() override;
  void Update() override;
  void ShowPage();
  void ShowClip(int clip);

  Refs refs_;
  int page_ = 0;
};

void BuildTutorialScene(Scene& scene);

}  // namespace olvex
