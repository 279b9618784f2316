#pragma once

#include <string>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Scene/Component.h"

namespace olvex {

/// Plays the song and keeps the play clock: frame time through the lead-in, then the time of what is heard.
class tMusicPlayerGame : public Component {
 public:
  /// Seconds from the chart's start. Everything in a play goes by this.
  static inline float playTime = 0;
  /// The seconds that the song's and the player's offsets add to the clock.
  static inline float priset = 0;

  /// The offset of the song in the hand-off.
  static float PrisetOfSong();

  tMusicPlayerGame();

  void MusicReset();
  /// Starts a lead-in that is shorter the faster the notes fall.
  void MusicPlay(const std::string& songID);
  /// Starts the full lead-in.
  void MusicPlayEvent(int songID);
  void MusicStop();
  /// Also releases the song's sheet.
  void MusicStopEvent();
  void VolumeChange(float volume) { player_.SetVolume(volume); }

  AudioPlayer::Status GetMusicPhase() const { return player_.GetStatus(); }
  const AudioPlayer& Player() const { return player_; }

 private:
  static constexpr float kFullLeadIn = 5;

  void Begin(const std::string& songID, float leadIn);
  void Update() override;

  AudioPlayer player_;
  std::string songName_;
  double beforTime_ = -kFullLeadIn;
  bool play_ = false;
  bool playReady_ = false;
};

}  // namespace olvex
