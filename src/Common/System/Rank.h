#pragma once

#include <string_view>

#include "Common/System/EnumMap.h"

namespace olvex {

/// Best first. `N` is no rank at all.
enum class Rank { SPlus, S, AAA, AA, A, BBB, BB, B, C, N };

constexpr std::string_view Name(Rank rank) {
  return EnumMap<Rank, std::string_view, 10>{"SPlus", "S", "AAA", "AA", "A", "BBB", "BB", "B", "C", "N"}[rank];
}

}  // namespace olvex
