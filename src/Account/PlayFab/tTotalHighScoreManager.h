#pragma once

#include <array>

#include "Account/PlayFab/Statistics.h"

namespace olvex {

/// Brings the leaderboards up to date with the player's records at start-up. The first failure throws.
class tTotalHighScoreManager {
 public:
  static constexpr int kGrandTotalSlot = 5;

  /// As of the last start-up: one total for each difficulty, and their sum in `kGrandTotalSlot`.
  static inline std::array<int, 6> totalHighScores{};

  static Task<> TotalHighScoreRegistration();
  /// Every best score on a chart that has a leaderboard.
  static Task<> HighScoreRegistration();
};

}  // namespace olvex
