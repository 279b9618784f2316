#pragma once

#include <string>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Scene/Component.h"

namespace olvex {

/// Plays song previews on a select screen, from the object `kObjectName`.
class tMusicPlayer : public Component {
 public:
  /// What other screens' parts look for it by.
  static constexpr const char* kObjectName = "MusicPlayer";
  /// The id of the song whose sheet was loaded last.
  static inline std::string backSongName;

  tMusicPlayer() { VolumeChange(1); }

  /// Replaces the previous preview. A song whose audio is missing is silent.
  void MusicPlay(const std::string& songId, float startSeconds);
  void MusicStop() { player_.Stop(); }
  /// Fades the preview: `factor` runs from 0 to 1, on top of the player's music volume.
  void VolumeChange(float factor);

  const AudioPlayer& Player() const { return player_; }

 private:
  AudioPlayer player_;
};

}  // namespace olvex
