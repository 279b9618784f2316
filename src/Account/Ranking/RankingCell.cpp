/*
 * Draws a leaderboard row with widgets that are created once and refilled for each entry. A cell
 * may have shown another entry before, so the medal, the badge and the colours are set in both
 * cases, not only when they apply.
 */
#include "Account/Ranking/RankingCell.h"

#include <array>

#include "Account/Profile/UserInfo.h"
#include "Common/Ui/Buttons.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

RankingCell::RankingCell()
    : medal_(ui::Hexagon(object(), "Medal", {84, 38}, 62, ui::kGold)),
      rankTxt_(ui::Label(object(), "Rank", {24, 0, 120, 76}, {}, ui::kNumber.Sized(34).Centred())),
      nameTxt_(ui::Label(object(), "Name", {168, 0, 560, 76}, {}, ui::kStrong)),
      you_(ui::Pill(object(), "You", {744, 19, 100, 38}, "YOU")),
      scoreTxt_(ui::Label(object(), "Score", {860, 0, 312, 76}, {}, ui::kNumber.Sized(38).Right())) {
  object().Add<Shape>(ui::look::kPlain);
}

void RankingCell::UpdateContent(const RankingCellData& row) {
  constexpr std::array kMetals{ui::kGold, ui::kSilver, ui::kBronze};
  // Guards the index into the metals: rank 2 reads element 1, silver, and rank 4 hides the medal.
  const bool onPodium = row.Rank >= 1 && row.Rank <= std::ssize(kMetals);
  // Compares the displayed names, since a row has no other mark of its player.
  const bool isOwn = row.UserName == UserInfo::_UserName();
  medal_.object().SetActive(onPodium);
  if (onPodium) medal_.style.fill = kMetals[row.Rank - 1];
  rankTxt_.SetText(std::to_string(row.Rank));
  rankTxt_.SetPaint(onPodium ? ui::kInk : ui::kQuiet);
  nameTxt_.SetText(row.UserName);
  you_.object().SetActive(isOwn);
  scoreTxt_.SetText(NumberText(row.Score, "N0"));
  scoreTxt_.SetPaint(isOwn ? ui::kGold : ui::kText);
  ui::SetSelected(object(), IsSelected());
}

}  // namespace olvex
