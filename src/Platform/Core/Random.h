#pragma once

#include <cstdint>
#include <random>

#include "Platform/Core/Service.h"

namespace olvex {

/// The game's one source of chance. The same seed gives the same game.
class Random : public Service<Random> {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  /// Uniform in [min, max); `min` when the range is empty.
  static int Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Instance().engine_);
  }
  static float Range(float min, float max) { return std::uniform_real_distribution(min, max)(Instance().engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace olvex
