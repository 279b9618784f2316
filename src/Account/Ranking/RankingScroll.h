#pragma once

#include "Account/Ranking/Leaderboard.h"
#include "Common/HandOff/RankingSelection.h"
#include "Common/Ui/tScrollText.h"

namespace olvex {

/// The card beside a leaderboard, which says what is ranked and how the player has done.
struct RankingCard {
  Shape& jacketBack;
  Image& jacket;
  tScrollText& songNameTxt;
  ui::Badge settingDiffculty;
  ui::Badge levelTxt;
  Text& diffTxt;
  Text& myName;
  Text& myScore;
  Object& lv14under;

  void SetColor(Color color) const;
};

/// The "Ranking" scene's view of whatever the screen before it has selected.
class RankingScroll : public Component, public RankingSelection {
 public:
  /// The `songID` of the total rankings that are not one difficulty's.
  static constexpr int kRatingId = 10010;
  static constexpr int kAllTotalId = 10015;

  struct Refs {
    RankingCard card;
    Leaderboard& board;
  };

  explicit RankingScroll(Refs refs) : card_(refs.card), board_(refs.board) {}

  static inline RankingRange range;

  /// The statistic that the selection stands for.
  static std::string RankingName();

 private:
  void Awake() override;
  void ShowSong() const;
  void ShowDifficulty() const;
  static std::string OwnScore();

  RankingCard card_;
  Leaderboard& board_;
};

/// The tournament's view, of the qualifying course.
class PelmoraRanking : public Component {
 public:
  static constexpr const char* kCourseFile = "PelmoraYosen";

  using Refs = RankingScroll::Refs;
  explicit PelmoraRanking(Refs refs) : refs_(refs) {}

  static inline RankingRange range;

 private:
  void Awake() override;

  Refs refs_;
};

}  // namespace olvex
