#pragma once

#include <string>

#include "Common/Ui/Widgets.h"
#include "Platform/Controls/ScrollView.h"

namespace olvex {

struct RankingCellData {
  /// From 1.
  int Rank = 0;
  std::string UserName;
  double Score = 0;
};

/// One row of a leaderboard. The first three wear their metal, and the player's own stands out.
class RankingCell : public ListCell<RankingCellData> {
 public:
  RankingCell();

  void UpdateContent(const RankingCellData& row) override;

 private:
  Shape& medal_;
  Text& rankTxt_;
  Text& nameTxt_;
  ui::Badge you_;
  Text& scoreTxt_;
};

using RankingScrollView = ScrollView<RankingCellData>;

}  // namespace olvex
