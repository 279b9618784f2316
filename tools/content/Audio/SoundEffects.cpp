#include "Audio/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "Audio/Mastering.h"

namespace olvex::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Follows a changing frequency without a jump in phase.
class Oscillator {
 public:
  double Advance(double hertz) { return phase_ += kTurn * hertz / kSampleRate; }

 private:
  double phase_ = 0;
};

Sound Sample(double seconds, float peak, const std::function<double(double time)>& wave) {
  Sound sound(static_cast<std::size_t>(seconds * kSampleRate));
  float highest = 0;
  for (std::size_t frame = 0; frame < sound.Frames(); ++frame) {
    sound.left[frame] = static_cast<float>(wave(static_cast<double>(frame) / kSampleRate));
    highest = std::max(highest, std::abs(sound.left[frame]));
  }
  for (auto& sample : sound.left) sample *= peak / highest;
  sound.right = sound.left;
  FadeOut(sound, kSampleRate / 100);
  return sound;
}

/// A wooden tick with a little noise, high enough to cut through the music and too short to have a key.
Sound Click() {
  std::minstd_rand noise;
  return Sample(0.07, 0.7f, [&](double time) {
    const double hiss = 2.0 * noise() / std::minstd_rand::max() - 1;
    return std::sin(kTurn * 1900 * time) * std::exp(-time * 130) +
           0.5 * std::sin(kTurn * 3170 * time) * std::exp(-time * 200) + 0.6 * hiss * std::exp(-time * 160);
  });
}

Sound Kick() {
  Oscillator body;
  return Sample(0.22, 0.8f, [&](double time) {
    return std::tanh(3 * std::sin(body.Advance(52 + 380 * std::exp(-time * 45))) * std::exp(-time * 16));
  });
}

/// A rising and falling voice whose formant glides from "ee" through "ah" to "oo".
Sound Cat() {
  constexpr double kSeconds = 0.32;
  Oscillator voice;
  return Sample(kSeconds, 0.65f, [&](double time) {
    const double progress = time / kSeconds;
    const double pitch = 600 + 260 * std::sin(std::numbers::pi * std::pow(progress, 0.6)) - 90 * progress;
    const double formant = 3000 - 2100 * progress;
    const double phase = voice.Advance(pitch);
    double sum = 0;
    for (int harmonic = 1; harmonic <= 8; ++harmonic) {
      const double distance = (harmonic * pitch - formant) / 650;
      sum += std::sin(harmonic * phase) * (0.5 / harmonic + std::exp(-distance * distance));
    }
    return sum * std::min(1.0, time * 120) * std::sqrt(1 - progress);
  });
}

/// Tape chatter that winds up and is braked.
Sound Rewind() {
  constexpr double kSeconds = 0.9;
  Oscillator tape, flutter;
  return Sample(kSeconds, 0.55f, [&](double time) {
    const double speed = std::sin(std::numbers::pi * std::pow(time / kSeconds, 1.5));
    const double wobble = std::sin(flutter.Advance(9 + 22 * speed));
    const double phase = tape.Advance((260 + 1700 * speed) * (1 + 0.3 * wobble));
    return std::sin(phase + 1.4 * std::sin(1.5 * phase)) * (0.7 + 0.3 * wobble) * (0.3 + 0.7 * speed);
  });
}

}  // namespace

std::vector<SoundEffect> SoundEffects() {
  return {{"Click", Click()}, {"kick", Kick()}, {"cat", Cat()}, {"rewind", Rewind()}};
}

}  // namespace olvex::content
