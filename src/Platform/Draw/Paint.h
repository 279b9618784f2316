#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "Platform/Draw/Color.h"

namespace olvex {

/// One colour, or a gradient through evenly spaced colours.
struct Paint {
  constexpr Paint(Color color = kWhite) : stops{color} {}

  /// From left to right.
  static constexpr Paint Across(std::initializer_list<Color> colors) { return {colors, false}; }
  /// From top to bottom.
  static constexpr Paint Down(std::initializer_list<Color> colors) { return {colors, true}; }

  /// The colour at `t`, from 0 to 1, along the gradient.
  constexpr Color At(float t) const {
    if (count == 1) return stops[0];
    const float scaled = std::clamp(t, 0.0f, 1.0f) * (count - 1);
    const int index = std::min(static_cast<int>(scaled), count - 2);
    return Mix(stops[index], stops[index + 1], scaled - index);
  }
  constexpr bool IsClear() const { return count == 1 && stops[0].a <= 0; }

  std::array<Color, 5> stops;
  int count = 1;
  bool vertical = false;

 private:
  constexpr Paint(std::initializer_list<Color> colors, bool down) : count(colors.size()), vertical(down) {
    std::copy(colors.begin(), colors.end(), stops.begin());
  }
};

}  // namespace olvex
