/*
 * Runs the clock that the notes and the judge read. After MusicPlay, CountIn moves it by frame
 * time from -5 to 0 and starts the track; from then on Update takes the time from the player. Both
 * stages add priset, so the clock does not jump by it at the handover.
 */
#include "Eight/Play/EightMusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "Common/System/SoundSheets.h"
#include "Common/System/TimingOffset.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/UpdateOrder.h"

namespace olvex {

EightMusicPlayer::EightMusicPlayer() : player_(kTitleMusic) {
  updateOrder = UpdateOrder::kClock;
  LoadSystemSound(kTitleMusic);
  priset = (ySaveData::LoadJudgeControlValue() + ALLPRESET) / kOffsetUnitsPerSecond;
  playTime = priset - kCountIn;
  VolumeChange(0);
}

void EightMusicPlayer::MusicPlay() {
  player_.SetStartTime(kTitleMusicStart);
  beforTime_ = -kCountIn;
  play_ = true;
}

void EightMusicPlayer::MusicRestart(float time) {
  // A time of 12.7 restarts at 12.
  const float start = std::trunc(time);
  VolumeChange(0);
  player_.SetStartTime(start);
  player_.Start();
  // Set at once, so nothing reads the old time before the next update.
  playTime = start + priset;
}

void EightMusicPlayer::MusicStop() {
  play_ = false;
  player_.Stop();
}

void EightMusicPlayer::Update() {
  if (!play_) return;
  if (!playReady_) return CountIn();
  playTime = static_cast<float>(player_.Time()) + priset;
  // Fades in over one second and out over two.
  VolumeChange(player_.Volume() + (isFadeOut ? -0.5f : 1) * Time::Delta());
}

void EightMusicPlayer::CountIn() {
  beforTime_ = std::min(beforTime_ + Time::Delta(), 0.0);
  playTime = static_cast<float>(beforTime_) + priset;
  player_.Prepare();
  if (beforTime_ < 0) return;
  playReady_ = true;
  player_.Start();
}

void EightMusicPlayer::VolumeChange(float volume) { player_.SetVolume(std::clamp(volume, 0.0f, 1.0f)); }

}  // namespace olvex
