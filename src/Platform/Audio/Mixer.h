#pragma once

#include <cstdint>
#include <span>

#include "Platform/Audio/OpenAl.h"
#include "Platform/Audio/SmoothClock.h"
#include "Platform/Core/Handle.h"

namespace olvex {

/// The OpenAL device: a sound card that mixes by itself, or a loopback that mixes when told to.
class Mixer {
 public:
  Mixer(bool wantsCard, int loopbackRate);
  ~Mixer();

  bool HasCard() const { return hasCard_; }
  /// Loopback only: mixes the next interleaved stereo frames.
  void Render(std::span<float> samples);
  /// The time, on the device's clock, of the sound that is leaving the speakers now.
  double HeardTime();

 private:
  bool Connect(ALCdevice* device, const ALCint* attributes);

  Handle<ALCdevice, alcCloseDevice> device_;
  Handle<ALCcontext, alcDestroyContext> context_;
  bool hasCard_ = false;
  SmoothClock clock_;
};

}  // namespace olvex
