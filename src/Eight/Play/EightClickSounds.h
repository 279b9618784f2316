#pragma once

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Scene/Component.h"

namespace olvex {

/// The tap sound, which anomalies vary, and the rewind sound.
class EightClickSounds : public Component {
 public:
  EightClickSounds();

  void ClickPlay();
  void RewindPlay() { rewind_.Start(); }

 private:
  void Update() override;

  AudioPlayer click_{"Click"};
  AudioPlayer kick_{"kick"};
  AudioPlayer cat_{"cat"};
  AudioPlayer rewind_{"rewind"};
  bool isPrepared_ = false;
};

}  // namespace olvex
