#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Audio/CueSheets.h"
#include "Platform/Core/Service.h"

namespace olvex {

class AudioPlayer;
class Mixer;

/// The sound output, with the `CueSheets`. It needs the `Scheduler`, and outlives every `AudioPlayer`.
class AudioSystem : public Service<AudioSystem> {
 public:
  enum class Output {
    /// The sound card. Without one this is `Virtual`: silent, and in time.
    Device,
    /// The same mixer, run for just the time that `Update` is handed.
    Virtual,
  };
  static constexpr int kVirtualRate = 44100;

  explicit AudioSystem(Output output);
  ~AudioSystem();

  /// Once a frame, before anything reads a player's time.
  void Update(double deltaSeconds);

  bool HasDevice() const;
  /// Hands `listener` the interleaved stereo samples of the virtual output as they are mixed.
  void Capture(std::function<void(std::span<const float>)> listener) { listener_ = std::move(listener); }

 private:
  friend class AudioPlayer;
  void MixVirtually(double seconds);

  std::unique_ptr<Mixer> mixer_;
  CueSheets sheets_;
  std::vector<AudioPlayer*> players_;
  std::function<void(std::span<const float>)> listener_;
  double framesOwed_ = 0;
};

}  // namespace olvex
