#pragma once

#include "Common/System/SoundSheets.h"
#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Scene/Component.h"

namespace olvex {

/// The title and result music, which plays on from one screen to the next.
class tBGMPlayer : public Component {
 public:
  /// The one on the lasting object "CRIWARE", which is made on first use.
  static tBGMPlayer& Instance();

  tBGMPlayer();

  /// Starts the title music over.
  void TitleMusicPlayFrist();
  /// These two leave their music alone if it is playing.
  void TitleMusicPlay() { Play(title_); }
  void ResultMusicPlay() { Play(result_); }
  void MusicStop();
  /// From 0 to 1.
  void VolumeChange(float volume);

  /// The title music's clock with the player's judge adjustment, in seconds.
  float GetBgmTime() const { return priset_ + static_cast<float>(title_.Time()); }
  void PrisetUpdate();

  bool IsResultPlay() const { return result_.GetStatus() != AudioPlayer::Status::Stop; }

 private:
  void Play(AudioPlayer& player);

  AudioPlayer title_{kTitleMusic};
  AudioPlayer result_{kResultMusic};
  float priset_ = 0;
};

}  // namespace olvex
