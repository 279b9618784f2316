/*
 * Loops a song preview, driven by Update: the volume rises, holds, and falls once playTime_
 * reaches seconds_, after which Restart begins the next round.
 */
#include "SongSelect/PreviewLoop.h"

#include <algorithm>

namespace olvex {

void PreviewLoop::Play(int songId, float startSeconds) {
  songId_ = std::to_string(songId);
  startSeconds_ = startSeconds;
  Restart();
}

void PreviewLoop::Stop() {
  songId_.clear();
  musicPlayer_.MusicStop();
}

void PreviewLoop::Restart() {
  volume_ = playTime_ = 0;
  fadeoutFlg_ = false;
  musicPlayer_.VolumeChange(0);
  musicPlayer_.MusicPlay(songId_, startSeconds_);
}

void PreviewLoop::Update(bool muted) {
  // The volume moves by one a second, so each fade takes about 1.05 seconds.
  constexpr float kLoudest = 1.05f;
  if (songId_.empty()) return;
  volume_ = fadeoutFlg_ ? volume_ - Time::Delta() : std::min(volume_ + Time::Delta(), kLoudest);
  if (fadeoutFlg_ && volume_ <= 0) Restart();
  musicPlayer_.VolumeChange(muted ? 0 : volume_);
  playTime_ += Time::Delta();
  if (playTime_ >= seconds_) fadeoutFlg_ = true;
}

}  // namespace olvex
