/*
 * Adds up the weight of each judgement and turns the sum into a score, while a second sum of lost
 * weight gives a score that counts down from the maximum.
 */
#include "Game/Rules/ScoreCard.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace olvex {
namespace {

struct Worth {
  int ScoreCard::*counter;
  float weight;
  int limitBreakPoints;
};

// Must keep the order of Judge, whose value is the index.
constexpr std::array<Worth, 6> kWorthByJudge = {{
    {&ScoreCard::pjust, 100, 2},
    {&ScoreCard::just, 90, 1},
    {&ScoreCard::good, 75, 0},
    {&ScoreCard::ok, 50, 0},
    {&ScoreCard::miss, 0, 0},
    {&ScoreCard::lbjust, 100, 3},
}};

}  // namespace

void ScoreCard::Count(Judge judge) {
  const Worth& worth = kWorthByJudge[static_cast<std::size_t>(judge)];
  ++(this->*worth.counter);
  combo = judge == Judge::Miss ? 0 : combo + 1;
  maxcombo = std::max(maxcombo, combo);
  lbScore += worth.limitBreakPoints;
  nowMag_ += worth.weight;
  // A Good adds 75 to nowMag_ and 25 here.
  nowDropMag_ += 100 - worth.weight;
  // Worked out anew from the sum, so rounding doesn't build up from note to note.
  score = ScoreOf(nowMag_);
}

int ScoreCard::CountdownScore() const { return ScoreOf(MaxMag() - nowDropMag_); }

// Leaderboards compare these, so every device must agree: single precision, and ties go to the even number.
int ScoreCard::ScoreOf(float weight) const {
  // With no notes the score is 0 and the division is skipped.
  return fcNotes == 0 ? 0 : static_cast<int>(std::lrint(weight / MaxMag() * PAJ_SCORE));
}

}  // namespace olvex
