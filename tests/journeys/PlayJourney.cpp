/*
 * Plays shipped charts with scripted touches, on time or shifted by some milliseconds, and checks
 * the score and the grade counts that come back.
 */
#include <fmt/format.h>

#include "journeys/Game.h"

namespace olvex {
namespace {

/// Plays a shipped chart to its end and gives the result.
nlohmann::json Perform(test::Game& game, std::string_view song, int lateMilliseconds = 0) {
  return game.Do(fmt::format("song {}\nplay {}\nresult", song, lateMilliseconds));
}

TEST(PlayJourney, PerfectTouchesScoreAMillionOnMovingLanesAndAmongDamageNotes) {
  test::Game game;
  for (const char* song : {"244 Insanity mirror", "42 Insanity gauge 7", "5001 Master"}) {
    const auto result = Perform(game, song);
    EXPECT_EQ(result["score"], 1000000) << song << result;
    // Equal counts mean that the combo ran unbroken through the notes with the top grade.
    EXPECT_EQ(result["maxcombo"], result["pjust"]) << song;
  }
}

TEST(PlayJourney, EarlyAndLateTouchesEarnTheirLowerGrades) {
  test::Game game;
  const auto late = Perform(game, "1 Normal", 50);
  EXPECT_GT(late["just"], 0);
  EXPECT_EQ(late["late"], late["just"]);
  const auto early = Perform(game, "1 Normal", -70);
  // Both runs play the same chart, so the count that earns "just" at 50 ms late must earn "good"
  // at 70 ms early.
  EXPECT_EQ(early["good"], late["just"]);
  EXPECT_EQ(early["fast"], early["good"]);
  EXPECT_EQ(early["miss"], 0);
}

}  // namespace
}  // namespace olvex
