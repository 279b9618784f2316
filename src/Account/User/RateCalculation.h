#pragma once

#include <vector>

#include "Account/User/MyUserData.h"

namespace olvex {

using BestRateSongsData = RateManager::RateInfo;

/// Works out the current player's rating afresh, for the leaderboard.
struct RateCalculation {
  static inline std::vector<BestRateSongsData> bestRateSongsDatas;

  static float Calculation() {
    RateManager rating(MyUserData::cUser().cSongPlayDataMgr);
    rating.UpdateRate();
    bestRateSongsDatas = rating.GetBestRate();
    return rating.GetRate();
  }
};

}  // namespace olvex
