/*
 * Builds the rows of the rating list once, at Start: the best rates are taken in the order they
 * come and handed to the scroll view as rows.
 */
#include "Account/RateList/RateCheckMain.h"

#include "Account/User/MyUserData.h"
#include "Common/SongData/SongData.h"
#include "Common/System/tLevelConverters.h"

namespace olvex {

std::vector<RateCheckItemData> RateCheckMain::RowsOf(std::span<const RateManager::RateInfo> best) {
  constexpr size_t kListed = 80;
  std::vector<RateCheckItemData> rows;
  for (const auto& chart : best) {
    // The separator takes a row too, so eighty charts fill 81 rows and the loop ends once the size
    // has passed 80.
    if (rows.size() > kListed) break;
    // A skipped chart takes no rank.
    if (chart.Level == tLevelConverters::LevelFloat(kNoChartLevel)) continue;
    rows.push_back({.SongName = chart.DisplayName,
                    .Level = chart.Level,
                    .Score = chart.Score,
                    .Rank = static_cast<int>(rows.size()) + 1,
                    .Rate = chart.Rate,
                    .Jacket = SongData::GetJacket(chart.SongName),
                    .eDiff = chart.eDiff});
    // Runs right after the last chart that counts, so the next chart's rank jumps by one. A
    // shorter list gets no separator.
    if (rows.size() == RateCheckCell::kCounted) {
      rows.push_back({.SongName = RateCheckCell::kSeparator, .Rank = RateCheckCell::kCounted + 1});
    }
  }
  return rows;
}

void RateCheckMain::Start() {
  scrollView_.UpdateData(RowsOf(MyUserData::cUser().cRateMgr.GetBestRate()));
  scrollView_.SelectCell(0);
}

}  // namespace olvex
