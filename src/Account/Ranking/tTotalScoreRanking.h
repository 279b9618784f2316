#pragma once

#include "Account/Ranking/RankingScroll.h"
#include "Common/Ui/Modal.h"

namespace olvex {

/// The window that leads to the boards of total scores and of the rating.
class tTotalScoreRanking : public Component {
 public:
  explicit tTotalScoreRanking(ui::Modal& rankingWindow) : rankingWindow_(rankingWindow) {}

  void Open() { rankingWindow_.Open(); }
  void Close() { rankingWindow_.Close(); }

  void NormalRankingOpen() { Show(0, Difficulty::Normal, "NORMAL Total score"); }
  void HardRankingOpen() { Show(1, Difficulty::Hard, "HARD Total score"); }
  void MasterRankingOpen() { Show(2, Difficulty::Master, "MASTER Total score"); }
  void InsanityRankingOpen() { Show(3, Difficulty::Insanity, "INSANITY Total score"); }
  void TotalScoreRankingOpen() { Show(RankingScroll::kAllTotalId, Difficulty::Master, "ALL Total Ranking"); }
  void RateRankingOpen() { Show(RankingScroll::kRatingId, Difficulty::Master, "Rate Ranking"); }

 private:
  static void Show(int code, Difficulty difficulty, const char* title);

  ui::Modal& rankingWindow_;
};

/// Adds the window, closed, to a page's root.
tTotalScoreRanking& AddTotalScoreRanking(Object& parent);

}  // namespace olvex
