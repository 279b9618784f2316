/*
 * Drives one voice and keeps a per-frame clock of it. A start either plays at once or parks in
 * `Prep`; `Update` retries a parked start, then feeds the voice and reads its position. The audio
 * system calls `Update` on the players enlisted with it.
 */
#include "Platform/Audio/AudioPlayer.h"

#include <algorithm>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Voice.h"

namespace olvex {

AudioPlayer::AudioPlayer() { AudioSystem::Instance().players_.push_back(this); }

AudioPlayer::AudioPlayer(std::string_view name) : AudioPlayer() { SetCue(name, name); }

AudioPlayer::~AudioPlayer() { std::erase(AudioSystem::Instance().players_, this); }

void AudioPlayer::SetCue(std::string_view sheet, std::string_view cue) {
  sheet_ = sheet;
  cue_ = cue;
}

void AudioPlayer::SetStartTime(double seconds) {
  constexpr double kDay = 86400;
  startTime_ = seconds > 0 ? std::min(seconds, kDay) : 0;
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) voice_->SetGain(volume);
}

bool AudioPlayer::Prepare() {
  auto cue = CueSheets::Find(sheet_, cue_);
  if (!cue) return false;
  // Compared by address, so a cue of the same name from a reloaded sheet gets a new voice.
  if (!voice_ || &voice_->Sound() != cue.get()) {
    voice_ = std::make_unique<Voice>(std::move(cue));
    voice_->SetGain(volume_);
  }
  return true;
}

void AudioPlayer::Start() {
  time_ = mixedTime_ = startTime_;
  if (Prepare()) {
    voice_->Play(startTime_);
    status_ = Status::Playing;
  } else {
    Stop();
    status_ = CueSheets::IsLoading(sheet_) ? Status::Prep : Status::Error;
  }
}

void AudioPlayer::Stop() {
  if (voice_) voice_->Stop();
  status_ = Status::Stop;
}

void AudioPlayer::Update(double heardDeviceTime) {
  if (status_ == Status::Prep) Start();
  if (status_ != Status::Playing) return;

  if (!voice_->Feed()) {
    status_ = Status::PlayEnd;
    time_ = mixedTime_ = std::max(time_, static_cast<double>(voice_->Sound().frames) / voice_->Sound().rate);
  } else if (const auto mixed = voice_->Mixed()) {
    mixedTime_ = mixed->seconds;
    // With 5.00 s mixed at device time 10.00 and 9.95 heard now, this gives 4.95. The maximum
    // keeps a late reading from turning time back.
    time_ = std::max(time_, mixed->seconds + heardDeviceTime - mixed->deviceTime);
  }
}

}  // namespace olvex
