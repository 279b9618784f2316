/*
 * Advances the mixer and then the players, once a frame. Without a card the frame's own duration
 * is mixed first, so the positions read afterwards include it.
 */
#include "Platform/Audio/AudioSystem.h"

#include <algorithm>
#include <array>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/Mixer.h"

namespace olvex {

AudioSystem::AudioSystem(Output output) : mixer_(std::make_unique<Mixer>(output == Output::Device, kVirtualRate)) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::HasDevice() const { return mixer_->HasCard(); }

void AudioSystem::Update(double deltaSeconds) {
  if (!HasDevice()) MixVirtually(deltaSeconds);
  const double heard = mixer_->HeardTime();
  for (AudioPlayer* player : players_) player->Update(heard);
}

void AudioSystem::MixVirtually(double seconds) {
  constexpr std::size_t kBlockFrames = 1024;
  std::array<float, 2 * kBlockFrames> block;
  // The fraction of a frame is carried over: 0.0101 s owes 445.41 frames, of which 445 are mixed
  // now and 0.41 waits for the next call.
  for (framesOwed_ += seconds * kVirtualRate; framesOwed_ >= 1;) {
    const std::size_t frames = std::min(static_cast<std::size_t>(framesOwed_), kBlockFrames);
    const auto samples = std::span(block).first(2 * frames);
    mixer_->Render(samples);
    if (listener_) listener_(samples);
    framesOwed_ -= static_cast<double>(frames);
  }
}

}  // namespace olvex
