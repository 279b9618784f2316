/*
 * Rates every difficulty of every listed song by its free-play score and sums the best.
 * `UpdateRate` rebuilds the list, sorts it and adds up its head, so the getters have results only
 * after it has run.
 */
#include "Account/User/RateManager.h"

#include "Common/InfoData/Grobal.h"
#include "Common/System/tLevelConverters.h"

namespace olvex {

namespace {

constexpr float kRatePerValue = 0.029411765f;

// The bands meet without a jump: at 995,000 both neighbours give level + 1.5. Level 13.5 with
// 997,000 gives 13.5 + 1.5 + 0.25 = 15.25. Below 800,000 the result is negative, which `ChartRate`
// raises to 0.
float ChartValue(float level, int score) {
  const auto above = [score](int threshold) { return static_cast<float>(score) - static_cast<float>(threshold); };
  if (score > 999'000) return level + 2 + above(999'000) * 0.0001f;
  if (score > 995'000) return level + 1.5f + above(995'000) * 0.000125f;
  if (score > 990'000) return level + 1 + above(990'000) * 0.0001f;
  if (score > 970'000) return level + above(970'000) * 0.00005f;
  return level * above(800'000) / 170'000;
}

}  // namespace

float RateManager::ChartRate(int level, int score) {
  if (level == kNoChartLevel || level == kUnknownLevel) return 0;
  return std::max(0.0f, ChartValue(tLevelConverters::LevelFloat(level), score)) * kRatePerValue;
}

void RateManager::UpdateRate() {
  cBestRateInfoList.clear();
  for (const SongsInfo& song : Grobal::Instance().cSongsInfoMgr.GetSongsInfoList()) {
    for (const Difficulty eDiff : kDifficulties) {
      const int level = song.diffLevel[eDiff];
      const int score = scores_->GetSongPlayData(SongPlayMode::Regular, eDiff, song.songId).Score;
      cBestRateInfoList.push_back({song.songName, song.displayName, tLevelConverters::LevelFloat(level), score,
                                   ChartRate(level, score), eDiff});
    }
  }
  // Stable, so charts with equal rates keep the order of songs and difficulties.
  std::ranges::stable_sort(cBestRateInfoList, std::greater(), &RateInfo::Rate);

  rate = 0;
  for (std::size_t i = 0; i < std::min(kRatedCharts, cBestRateInfoList.size()); ++i) rate += cBestRateInfoList[i].Rate;
}

}  // namespace olvex
