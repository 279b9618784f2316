/*
 * Measures the loudness of a sound and reshapes its samples in place. The measurement filters each
 * side, sums the power of both over tenths of a second, and averages overlapping blocks after
 * dropping the quiet ones. Mastering turns the distance to the target into a gain, which the
 * limiter applies while holding peaks under the ceiling. Fading and loop wrapping are separate
 * operations on the same buffers.
 */
#include "Audio/Mastering.h"

#include <algorithm>
#include <cmath>

namespace olvex::content {
namespace {

constexpr float kCeiling = 0.75f;
constexpr std::size_t kHopFrames = kSampleRate / 10;

// A second-order filter whose `z1` and `z2` carry over from sample to sample, so each side of the
// sound needs fresh instances.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double Next(double input) {
    const double output = b0 * input + z1;
    z1 = b1 * input - a1 * output + z2;
    z2 = b2 * input - a2 * output;
    return output;
  }
};

/// Adds the K-weighted mean square of every tenth of a second to `powers`.
void AddPowers(const float* samples, std::vector<double>& powers) {
  Biquad shelf{1.530841230050348, -2.650979995154729, 1.169079079921587, -1.663655113256020, 0.712595428073225};
  Biquad highPass{1, -2, 1, -1.989169673629796, 0.989199035787039};
  for (auto& power : powers) {
    for (std::size_t frame = 0; frame < kHopFrames; ++frame) {
      const double weighted = highPass.Next(shelf.Next(*samples++));
      power += weighted * weighted / kHopFrames;
    }
  }
}

double MeanAbove(const std::vector<double>& powers, double gate) {
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    if (power <= gate) continue;
    sum += power;
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

/// Applies `gain`, backing off just before each peak that would pass the ceiling and recovering after it.
void Limit(Sound& sound, float gain) {
  // Factors per frame: the gain can fall e-fold in about 2 ms before a peak and climb back e-fold
  // in about 120 ms after it.
  constexpr float kAttack = 1 + 1 / (0.002f * kSampleRate);
  constexpr float kRelease = 1 + 1 / (0.12f * kSampleRate);
  const std::size_t frames = sound.Frames();
  std::vector<float> envelope(frames);
  float* const gains = envelope.data();
  float* const left = sound.left.data();
  float* const right = sound.right.data();

  float current = gain;
  for (std::size_t frame = frames; frame-- > 0;) {
    // Running backwards lets the gain fall ahead of a peak. The floor `kCeiling / gain` keeps
    // quiet frames at `gain` itself: with a gain of 2, peaks up to 0.375 get 2, while a peak of
    // 1.0 gets 0.75.
    const float peak = fmaxf(fmaxf(fabsf(left[frame]), fabsf(right[frame])), kCeiling / gain);
    gains[frame] = current = fminf(current * kAttack, kCeiling / peak);
  }
  for (std::size_t frame = 0; frame < frames; ++frame) {
    // The forward pass slows the recovery and can only lower the first pass's gains, so the
    // ceiling still holds.
    current = fminf(current * kRelease, gains[frame]);
    left[frame] *= current;
    right[frame] *= current;
  }
}

}  // namespace

std::optional<double> Loudness(const Sound& sound) {
  std::vector<double> hops(sound.Frames() / kHopFrames);
  AddPowers(sound.left.data(), hops);
  AddPowers(sound.right.data(), hops);
  std::vector<double> blocks;
  // Blocks last 0.4 s and start 0.1 s apart. A sound with fewer than four whole hops yields no
  // block and counts as silent.
  for (std::size_t hop = 3; hop < hops.size(); ++hop) {
    blocks.push_back((hops[hop - 3] + hops[hop - 2] + hops[hop - 1] + hops[hop]) / 4);
  }
  constexpr double kSilence = 1.17e-7;
  const double audible = MeanAbove(blocks, kSilence);
  if (audible == 0) return std::nullopt;
  // A tenth of the power is 10 dB down, so quiet passages do not pull the result down.
  return -0.691 + 10 * std::log10(MeanAbove(blocks, audible / 10));
}

void Master(Sound& sound) {
  // Limiting takes some loudness away, which the second round gives back.
  for (int round = 0; round < 2; ++round) {
    // Silence gives 0 dB missing and a gain of 1. A sound at -20 misses 6 dB and gets a gain of
    // about 2.
    const double missing = kTargetLoudness - Loudness(sound).value_or(kTargetLoudness);
    Limit(sound, static_cast<float>(std::pow(10, missing / 20)));
  }
}

void FadeOut(Sound& sound, int frames) {
  for (auto* samples : {&sound.left, &sound.right}) {
    // Counts back from the end, so the last sample becomes 0. `frames` must not exceed the sound's
    // length.
    for (int left = 0; left < frames; ++left) samples->rbegin()[left] *= static_cast<float>(left) / frames;
  }
}

void WrapIntoLoop(Sound& sound, int loopFrames, int pickupFrames) {
  for (auto* samples : {&sound.left, &sound.right}) {
    // The modulo folds tails longer than one loop as well: with a loop of 100 frames, frame 250 is
    // added to frame 50. `loopFrames` must be positive, and `pickupFrames` must lie between 0 and
    // `loopFrames`.
    for (std::size_t frame = loopFrames; frame < samples->size(); ++frame) {
      (*samples)[frame % loopFrames] += (*samples)[frame];
    }
    samples->resize(loopFrames);
    std::rotate(samples->begin(), samples->end() - pickupFrames, samples->end());
  }
}

}  // namespace olvex::content
