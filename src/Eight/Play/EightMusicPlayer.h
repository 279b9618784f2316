#pragma once

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Scene/Component.h"

namespace olvex {

/// Plays the mode's one looping track and keeps its clock: frame time through the count-in, then what is heard.
class EightMusicPlayer : public Component {
 public:
  static inline float playTime = 0;
  /// The player's judge adjustment, in seconds. No song's offsets apply here.
  static inline float priset = 0;

  EightMusicPlayer();

  bool isFadeOut = false;

  /// Arms the count-in.
  void MusicPlay();
  /// Starts over from silence at `time`, cut to whole seconds.
  void MusicRestart(float time);
  void MusicStop();
  /// The count-in is over.
  bool HasStarted() const { return playReady_; }

 private:
  static constexpr float kCountIn = 5;

  void Update() override;
  void CountIn();
  void VolumeChange(float volume);

  AudioPlayer player_;
  double beforTime_ = -kCountIn;
  bool play_ = false;
  bool playReady_ = false;
};

}  // namespace olvex
