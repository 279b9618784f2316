#pragma once

#include <string>

#include "Account/Ranking/RankingCell.h"
#include "Common/System/tFade.h"
#include "Common/Ui/LoadingNote.h"

namespace olvex {

/// Which part of a board is read. Each ranking scene keeps its own for the whole run.
struct RankingRange {
  bool IsYourRank = false;
  /// Where the top list starts, from 0.
  int DisplayTopRank = 0;
};

/// The list of a ranking scene: a hundred entries of one statistic, from a position or around the player.
class Leaderboard : public Component {
 public:
  static constexpr int kPageSize = 100;

  struct Refs {
    RankingRange& range;
    RankingScrollView& scrollView;
    ui::LoadingNote nowLoading;
    Object& emptyNote;
    tFade& fade;
  };

  explicit Leaderboard(Refs refs) : refs_(refs) {}

  Task<> ReadRanking(std::string rankingName);
  void ChangeRankingDisplayTopRank(int topRank) { Reload({.IsYourRank = false, .DisplayTopRank = topRank}); }
  void ChangeRankingDisplayYour() { Reload({.IsYourRank = true}); }

 private:
  void Reload(RankingRange range);
  int RowToSelect() const;

  Refs refs_;
};

}  // namespace olvex
