#pragma once

#include <optional>

#include "Audio/Sound.h"

namespace olvex::content {

constexpr double kTargetLoudness = -14;

/// Integrated loudness in LUFS by ITU-R BS.1770; none for silence.
std::optional<double> Loudness(const Sound& sound);

/// Brings the sound to `kTargetLoudness` and limits its peaks, leaving room for the encoder's overshoot.
void Master(Sound& sound);

void FadeOut(Sound& sound, int frames);

/// Cuts the sound to a seamless loop: what rings past `loopFrames` is mixed into the start, and the
/// last `pickupFrames` are moved to the front.
void WrapIntoLoop(Sound& sound, int loopFrames, int pickupFrames);

}  // namespace olvex::content
