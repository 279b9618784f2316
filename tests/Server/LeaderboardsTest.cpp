/*
 * Submits statistics over HTTP and reads the boards back as short lines of text, to check which
 * value is kept and who stands where. A second part works on the Board class directly, where 300
 * players are cheap to place and the edges of a window can be checked exactly.
 */
#include "Leaderboards/Board.h"
#include "Server/ServerFixture.h"

namespace olvex::test {
namespace {

using testing::ElementsAre;

class Leaderboards : public ServerFixture {
 protected:
  void Submit(const Player& player, const std::string& name, int value) {
    Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", name}, {"Value", value}}}}}, player);
  }

  // Gives at most three rows, each as position, name and value, such as "0 mio 9".
  std::vector<std::string> Rows(const Player& asker, const std::string& name,
                                const char* operation = "GetLeaderboard") {
    std::vector<std::string> rows;
    const Json answer = Call(operation, {{"StatisticName", name}, {"MaxResultsCount", 3}}, asker);
    for (const Json& row : answer.at("Leaderboard")) {
      rows.push_back(row.at("Position").dump() + ' ' + row.at("DisplayName").get<std::string>() + ' ' +
                     row.at("StatValue").dump());
    }
    return rows;
  }
};

TEST_F(Leaderboards, TotalsAndTheRatingKeepTheLastValueAndTheRestTheHighest) {
  const Player mio = Register("mio");
  // With 9 submitted before 5, a kept "9" means that the highest value counts and a kept "5" that
  // the last one does.
  const std::pair<const char*, const char*> cases[] = {{"0123_2", "9"},
                                                       {"5800_1_LimitBreakJudge", "9"},
                                                       {"6000_EightExtra", "9"},
                                                       {"9999_10_Rating", "5"},
                                                       {"9999_15_TotalScore", "5"},
                                                       {"9999_0_TotalScoreNormal", "5"},
                                                       {"5900_0_TotalLimitBreakJudge", "5"}};
  for (const auto& [name, kept] : cases) {
    Submit(mio, name, 9);
    Submit(mio, name, 5);
    EXPECT_THAT(Rows(mio, name), ElementsAre(std::string("0 mio ") + kept)) << name;
  }
}

TEST_F(Leaderboards, ATieGoesToWhoeverWasFirstEvenAfterARestart) {
  const Player mio = Register("mio");
  const Player aoi = Register("aoi");
  const Player ren = Register("ren");
  const Player yui = Register("yui");
  const std::string board = "9999_10_Rating";
  // Mio registers first and is first on the board, but Aoi is first to reach 7 and so stands
  // ahead. Aoi sending 7 again must not cost her that place.
  Submit(mio, board, 1);
  Submit(aoi, board, 7);
  Submit(mio, board, 7);
  Submit(aoi, board, 7);
  Submit(ren, board, 8);
  Submit(yui, board, 2);
  // The second pass reads the same boards after a restart, so the order of a tie has to survive on
  // disk.
  for (int run = 0; run < 2; ++run, server.Restart()) {
    EXPECT_THAT(Rows(mio, board), ElementsAre("0 ren 8", "1 aoi 7", "2 mio 7"));
    EXPECT_THAT(Rows(mio, board, "GetLeaderboardAroundPlayer"), ElementsAre("1 aoi 7", "2 mio 7", "3 yui 2"));
  }
}

TEST(Board, AWindowAroundAPlayerIsClippedByTheEndsOfTheBoard) {
  server::Board board;
  // Puts player p at position p - 1, which the check on the front row relies on.
  for (int player = 1; player <= 300; ++player) board.Place(player, -player, player);
  // Player 151 stands at position 150, so a window of 100 starts 50 earlier, at 100. Near the top
  // it starts at 0 and is still full; for player 300 it runs from 249 to 299, which is 51 rows.
  // Player 999 is not on the board and is treated as standing just past its end, which leaves 250
  // to 299.
  for (const auto& [player, first, size] : {std::tuple(151, 100, 100), {1, 0, 100}, {300, 249, 51}, {999, 250, 50}}) {
    const auto window = board.Around(player, 100);
    ASSERT_EQ(window.size(), size) << player;
    EXPECT_EQ(window.front().position, first);
    EXPECT_EQ(window.front().player, first + 1);
  }
  EXPECT_TRUE(board.From(300, 10).empty());
}

}  // namespace
}  // namespace olvex::test
