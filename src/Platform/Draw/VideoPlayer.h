#pragma once

#include <string>

#include "Platform/Draw/Image.h"

namespace olvex {

/// Loops a short silent clip: a folder of pictures "000", "001" ... at 12 a second.
class VideoPlayer : public Image {
 public:
  VideoPlayer() : Image(Sprite(), Fit::Contain) {}

  /// Starts the clip at that resource path from its beginning.
  void Play(std::string clip);
  const std::string& Clip() const { return clip_; }

 private:
  void Update() override;
  std::string FramePath(int frame) const;

  std::string clip_;
  int frameCount_ = 0;
  int frame_ = 0;
  float elapsed_ = 0;
  /// Held so that it is decoded by the time it is due.
  Sprite upcoming_;
};

}  // namespace olvex
