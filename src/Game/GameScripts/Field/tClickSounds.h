#pragma once

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Scene/Component.h"

namespace olvex {

/// The tap sound of a play, at the player's volume.
class tClickSounds : public Component {
 public:
  tClickSounds();

  /// Restarts the click, unless it is turned down to next to nothing.
  void ClickPlay();
  /// The click of a hold note that reaches the line, which the player can turn off by itself.
  void HoldClickPlay();
  /// Reads the tap-sound setting again.
  void TapSoundUpdate();

 private:
  void Update() override;

  AudioPlayer player_;
  bool isAudible_ = false;
  bool isPrepared_ = false;
};

}  // namespace olvex
