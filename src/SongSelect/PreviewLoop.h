#pragma once

#include <string>

#include "Common/System/tMusicPlayer.h"

namespace olvex {

/// Plays a stretch of a song over and over, fading in at its start and out at its end.
class PreviewLoop {
 public:
  PreviewLoop(tMusicPlayer& musicPlayer, float seconds) : musicPlayer_(musicPlayer), seconds_(seconds) {}

  void Play(int songId, float startSeconds);
  void Stop();
  /// Once a frame. The loop runs on while it is muted.
  void Update(bool muted);

 private:
  void Restart();

  tMusicPlayer& musicPlayer_;
  float seconds_;
  /// Empty while stopped.
  std::string songId_;
  float startSeconds_ = 0;
  float volume_ = 0;
  float playTime_ = 0;
  bool fadeoutFlg_ = false;
};

}  // namespace olvex
