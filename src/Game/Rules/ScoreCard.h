#pragma once

#include "Game/Rules/Judge.h"

namespace olvex {

/// The counts, combo and score of one song.
class ScoreCard {
 public:
  static constexpr int PAJ_SCORE = 1'000'000;

  /// The chart's judge units: one for each note, two for a long one.
  int fcNotes = 0;

  int lbjust = 0;
  int pjust = 0;
  int just = 0;
  int good = 0;
  int ok = 0;
  int miss = 0;
  int combo = 0;
  int maxcombo = 0;
  int fast = 0;
  int late = 0;
  int score = 0;
  int lbScore = 0;

  void Count(Judge judge);

  /// The score that can still be reached.
  int CountdownScore() const;
  bool IsFullCombo() const { return combo == fcNotes; }
  bool IsAllJust() const { return lbjust + pjust + just == fcNotes; }

 private:
  float MaxMag() const { return 100 * static_cast<float>(fcNotes); }
  int ScoreOf(float weight) const;

  float nowMag_ = 0;
  float nowDropMag_ = 0;
};

}  // namespace olvex
