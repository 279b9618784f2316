#pragma once

#include <string>
#include <vector>

#include "Account/User/SongPlayDataManager.h"

namespace olvex {

/// The player's rating: the sum of the best chart rates, from free-play scores.
class RateManager {
 public:
  static constexpr std::size_t kRatedCharts = 40;

  struct RateInfo {
    std::string SongName;
    std::string DisplayName;
    /// 13.5 for 13+.
    float Level = 0;
    int Score = 0;
    float Rate = 0;
    Difficulty eDiff = Difficulty::Normal;
  };

  explicit RateManager(const SongPlayDataManager& cSongPlayDataMgr) : scores_(cSongPlayDataMgr) {}

  /// `level` is times ten. A chart without a real level rates 0.
  static float ChartRate(int level, int score);

  void UpdateRate();
  float GetRate() const { return rate; }
  /// Every difficulty of every listed song, highest rate first.
  const std::vector<RateInfo>& GetBestRate() const { return cBestRateInfoList; }

  float rate = 0;
  std::vector<RateInfo> cBestRateInfoList;

 private:
  Sibling<const SongPlayDataManager> scores_;
};

}  // namespace olvex
