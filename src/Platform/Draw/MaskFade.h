#pragma once

#include "Platform/Draw/Graphic.h"
#include "Platform/Draw/Pictures.h"

namespace olvex {

/// Covers its area with `color`, less what a grey-scale mask cuts out: dark parts of the mask go first.
class MaskFade : public Graphic {
 public:
  /// Without one the whole cover fades evenly.
  Sprite mask;
  /// How much is cut out: 0 covers everything and 1 nothing.
  float range = 1;
  /// The cut-out is what is covered, rather than what shows.
  bool inverted = false;

  /// Raises the range from 0 to 1, or lowers it from 1 to 0, over `seconds`; 0 takes effect at once.
  void FadeIn(float seconds) { Run(0, 1, seconds); }
  void FadeOut(float seconds) { Run(1, 0, seconds); }

 private:
  void Run(float from, float to, float seconds);
  void Update() override;
  void Draw(Painter& painter) override;

  float rate_ = 0;
};

}  // namespace olvex
