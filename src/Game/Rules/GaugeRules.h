#pragma once

#include <array>

#include "Game/Rules/Judge.h"

namespace olvex {

/// How much each grade moves the life gauge, which holds 10,000 unless a DAN course says otherwise.
struct GaugeRules {
  int pjustGauge = 1;
  int justGauge = 1;
  int goodGauge = 0;
  int okGauge = 0;
  int missGauge = -30;

  static constexpr GaugeRules OfLevel(int level) {
    constexpr std::array<GaugeRules, 8> kByLevel = {{
        {0, 0, 0, 0, 0},
        {15, 10, 5, 0, -250},
        {10, 10, 0, 0, -300},
        {10, 5, 0, -100, -500},
        {10, 0, -100, -200, -600},
        {10, 0, -200, -400, -1000},
        {5, 0, -400, -800, -2000},
        {0, 0, -400, -800, -2000},
    }};
    return level >= 0 && level < std::ssize(kByLevel) ? kByLevel[level] : GaugeRules{};
  }

  constexpr int ChangeFor(Judge judge) const {
    return std::array{pjustGauge, justGauge, goodGauge, okGauge, missGauge, 0}[static_cast<std::size_t>(judge)];
  }
};

}  // namespace olvex
