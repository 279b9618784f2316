/*
 * Lays out both ranking scenes with one template: a card at the left, the board at the right and
 * the range buttons under it. The view type makes the difference, through its static range and its
 * Awake, which fills the card and starts the read. The view is added last, because it holds
 * references to the finished card and board.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Account/ProfileScenes.h"
#include "Account/Ranking/RankingInput.h"
#include "Account/Ranking/RankingScroll.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

// These areas line up by hand: the card and the range buttons both end at 1036, and the rows end
// at 928, 20 above the buttons. Change one height and the others must follow.
constexpr Rect kCard{64, 148, 560, 888};
constexpr Rect kRows{648, 148, 1208, 780};
constexpr Rect kRanges{648, 948, 1208, 88};
// Must agree with RankingCell, whose labels are 76 high.
constexpr float kRowHeight = 76;

RankingCard BuildCard(Object& root) {
  Object& card = ui::Panel(root, "Card", kCard);
  Object& own = ui::Panel(card, "Own", {28, 684, 504, 176}, ui::look::kSunken);
  ui::Label(own, "Caption", {24, 18, 200, 44}, "YOUR BEST", ui::kEyebrow);
  return {
      .jacketBack = ui::Box(card, "JacketBack", {28, 28, 504, 362}, ui::kLine),
      .jacket = ui::Art(card, "Jacket", {32, 32, 496, 354}, {}, Fit::Cover),
      .songNameTxt = ui::Marquee(card, "SongName", {28, 406, 504, 64}, ui::kStrong.Sized(40)),
      .settingDiffculty = ui::Pill(card, "Difficulty", {28, 494, 220, 48}, "SCORE", ui::kLine),
      .levelTxt = ui::LevelBadge(card, "Level", {488, 518}, 88),
      .diffTxt = ui::Label(card, "DifficultyName", {260, 494, 170, 48}, {}, ui::kNote.Right()),
      .myName = ui::Label(own, "MyName", {200, 18, 280, 44}, {}, ui::kStrong.Sized(28).Right()),
      .myScore = ui::Label(own, "MyScore", {24, 70, 456, 88}, {}, ui::kNumber.Sized(68).Painted(ui::kGold).Right()),
      .lv14under = ui::Label(card, "Lv14Under", {28, 580, 504, 88},
                             Caption("Free-play charts below level 15 have no ranking."), ui::kNote.Wrapped())
                       .object(),
  };
}

// The range only decides which button is marked. A tap loads the scene again, so the marks are
// never updated in place.
void AddRangeButtons(Object& root, Leaderboard& board, RankingRange range) {
  constexpr int kPages = 4;
  for (int page = 0; page < kPages; ++page) {
    // Page 2 starts at position 200 and is labelled "201 - 300", since positions count from 0 and
    // the labels from 1.
    const int top = page * Leaderboard::kPageSize;
    Button& button = ui::TextButton(root, fmt::format("Top{}", top),
                                    Rect{kRanges.x, kRanges.y, 860, kRanges.h}.Column(page, kPages, 12),
                                    fmt::format("{} - {}", top + 1, top + Leaderboard::kPageSize));
    button.OnTap(board, &Leaderboard::ChangeRankingDisplayTopRank, top);
    // In the view around the player DisplayTopRank is back at 0, so without the first test the
    // button for the top hundred would be marked too.
    ui::SetSelected(button.object(), !range.IsYourRank && range.DisplayTopRank == top);
  }
  // The four pages share 860 of the 1208 units, and this button takes the last 324, which leaves a
  // gap of 24.
  Button& around = ui::LinkButton(root, "AroundYou", {kRanges.Right() - 324, kRanges.y, 324, kRanges.h}, "Person",
                                  Caption("AROUND YOU"));
  around.OnTap(board, &Leaderboard::ChangeRankingDisplayYour);
  ui::SetSelected(around.object(), range.IsYourRank);
}

Leaderboard& BuildBoard(ui::Page& page, RankingRange& range) {
  const SnappingList::Layout rows{.cell = {kRows.w, kRowHeight}, .fillsArea = true};
  Object& empty = ui::EmptyNote(page.root, "Empty", kRows, "Crown", Caption("Nobody is ranked here yet."));
  // Hidden until an answer without rows arrives, so that it does not show while the board is
  // loading.
  empty.SetActive(false);
  auto& board = page.root.Add<Leaderboard>({
      .range = range,
      .scrollView = ui::List<RankingCellData>(page.root, "Board", kRows, rows, ui::CellOf<RankingCell>),
      .nowLoading = ui::LoadingNote(page.root, "BoardLoading", kRows),
      .emptyNote = empty,
      .fade = page.fade,
  });
  AddRangeButtons(page.root, board, range);
  return board;
}

// A View needs a static range and Refs with a card and a board. The board keeps a reference to
// that range, so each scene remembers its own choice.
template <class View>
void BuildRanking(ui::Page page, void (RankingInput::*back)()) {
  AddUserTab(page);
  page.back.OnTap(page.root.Add<RankingInput>(page.root.Add<SceneChangeCamera>(false)), back);
  page.root.Add<View>({.card = BuildCard(page.root), .board = BuildBoard(page, View::range)});
}

}  // namespace

void BuildRankingScene(Scene& scene) {
  BuildRanking<RankingScroll>({scene, "RANKING", Caption("The best players")}, &RankingInput::MenuBackButton);
}

void BuildPelmoraRankingScene(Scene& scene) {
  BuildRanking<PelmoraRanking>({scene, "PELMORA", Caption("Tournament standings")}, &RankingInput::PELMORABack);
}

}  // namespace olvex
