#pragma once

#include <string>
#include <vector>

#include "Audio/Sound.h"

namespace olvex::content {

struct SoundEffect {
  std::string cue;
  Sound sound;
};

/// The tap sounds and the rewind, each made from a formula.
std::vector<SoundEffect> SoundEffects();

}  // namespace olvex::content
