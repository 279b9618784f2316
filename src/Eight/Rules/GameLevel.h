#pragma once

#include <array>
#include <string_view>

namespace olvex {

inline constexpr int kEightFullLife = 300;

/// One of the mode's game levels.
struct GameLevel {
  static constexpr int kExtra = 99;

  /// Also the song id that its best result is stored under.
  int number = 0;
  std::string_view label;
  /// The anomaly levels that it draws from. Extra draws none: it follows its sequence.
  int lowestIhenLevel = 1;
  int highestIhenLevel = 0;
  /// How many anomalies have to be found before it opens.
  int foundToOpen = 0;
  std::string_view fullLifeBadge;
};

inline constexpr std::array<GameLevel, 5> kGameLevels{{
    {1, "かんたん", 1, 2, 0, "sp_EightNormalAJ_3"},
    {2, "ふつう", 2, 3, 0, "sp_EightHardAJ_3"},
    {3, "むずかしい", 2, 4, 8, "sp_EightMasterAJ_4"},
    {4, "超激むず", 3, 5, 22, "sp_EightInsanityAJ_5"},
    {GameLevel::kExtra, "Extra", 1, 0, 25, "sp_EightExtraAJ_5"},
}};

/// An unknown number has no label and no anomalies.
constexpr GameLevel GameLevelOf(int number) {
  for (const GameLevel& level : kGameLevels) {
    if (level.number == number) return level;
  }
  return {};
}

}  // namespace olvex
