#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "Platform/Core/Random.h"

namespace olvex {

/// Draws at random, but none of the last `Memory` values drawn. At first it remembers only zeros.
template <std::size_t Memory>
class FreshDraw {
 public:
  /// `pool` is not empty. When every one of its values is remembered, the one drawn longest ago comes up.
  int From(std::span<const int> pool) {
    int value = std::ranges::max(pool, {}, [this](int each) { return Age(each); });
    if (Age(value) == Memory) {
      do {
        value = pool[Random::Range(0, static_cast<int>(pool.size()))];
      } while (Age(value) < Memory);
    }
    std::shift_right(history_.begin(), history_.end(), 1);
    history_.front() = value;
    return value;
  }

 private:
  std::size_t Age(int value) const { return std::ranges::find(history_, value) - history_.begin(); }

  /// Newest first.
  std::array<int, Memory> history_{};
};

}  // namespace olvex
