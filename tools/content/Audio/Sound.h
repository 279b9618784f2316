/*
 * Holds stereo audio as two float buffers that start out zeroed and equally long. `Frames` looks
 * at the left one, so code that resizes one must resize both.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace olvex::content {

constexpr int kSampleRate = 44100;

/// Stereo samples at `kSampleRate`.
struct Sound {
  explicit Sound(std::size_t frames = 0) : left(frames), right(frames) {}

  std::size_t Frames() const { return left.size(); }

  std::vector<float> left;
  std::vector<float> right;
};

}  // namespace olvex::content
