/*
 * Defines the difficulties and converts them to and from names and numbers. Both conversions back
 * return an empty optional for input that matches no difficulty, so callers must check it.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Common/System/EnumMap.h"

namespace olvex {

// The values index `PerDifficulty` tables and the names below, so they must count from 0 in this
// order.
enum class Difficulty { Normal, Hard, Master, Insanity };

inline constexpr std::array kDifficulties{Difficulty::Normal, Difficulty::Hard, Difficulty::Master,
                                          Difficulty::Insanity};

template <class T>
using PerDifficulty = EnumMap<Difficulty, T, kDifficulties.size()>;

constexpr std::string_view Name(Difficulty eDiff) {
  return PerDifficulty<std::string_view>{"Normal", "Hard", "Master", "Insanity"}[eDiff];
}

constexpr std::optional<Difficulty> DifficultyFromName(std::string_view name) {
  for (const Difficulty eDiff : kDifficulties) {
    // The match is exact: "Hard" is found, "hard" is not.
    if (Name(eDiff) == name) return eDiff;
  }
  return std::nullopt;
}

constexpr std::optional<Difficulty> DifficultyFromNumber(int number) {
  // Checked before the cast: 3 gives Insanity, while -1 and 4 give nothing.
  if (number < 0 || number >= static_cast<int>(kDifficulties.size())) return std::nullopt;
  return static_cast<Difficulty>(number);
}

}  // namespace olvex
