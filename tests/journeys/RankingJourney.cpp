/*
 * Reads the ranking boards from the top, from a later page and around the player, for totals, a
 * single song and a medley. The rivals go into the database before the player exists, so the ranks
 * follow from the numbers alone. The proxy's request counts and faults show when a board is asked
 * for again and how it copes with no answer.
 */
#include <fmt/format.h>

#include "Store/Database.h"
#include "journeys/World.h"

namespace olvex::test {
namespace {

constexpr int kRivals = 320;

/// Rival N is Nth on the Master total, with 1,000,000 less N thousand. Written straight into the database, since
/// hashing that many passwords would take longer than the journey.
void AddRivals(World& world) {
  // The server is stopped while the rows are written, so it cannot serve a board that is half
  // filled.
  world.server.Kill();
  server::Database db(world.server.DatabaseFile());
  // One transaction takes in all 640 inserts, two for each rival.
  db.Transaction([&] {
    for (std::int64_t id = 1; id <= kRivals; ++id) {
      const std::string name = fmt::format("Rival{}", id);
      db.Execute("INSERT INTO players (id, email, display_name, password_hash) VALUES (?, ?, ?, '')", id,
                 name + "@localhost", name);
      db.Execute("INSERT INTO statistics (player, name, value) VALUES (?, '9999_2_TotalScoreMaster', ?)", id,
                 1'000'000 - id * 1000);
    }
  });
  world.server.Restart();
  // Points the proxy at the address the server has after its restart, before a client is made.
  world.proxy.Redirect(world.server.Url());
}

TEST(Ranking, ALongBoardIsReadFromTheTopAndAroundThePlayer) {
  World world;
  AddRivals(world);
  // 799,500 falls between Rival200 with 800,000 and Rival201 with 799,000, which makes the player
  // 201st on the Master board.
  Player player(world, {{"0202_SongScore_Regular_Master", R"([{"SongID":1,"Score":799500}])"_json},
                        {"0200_SongScore_Regular_Normal", R"([{"SongID":1,"Score":500}])"_json},
                        {"0212_SongScore_Medley_Master", R"([{"SongID":2051,"Score":765432}])"_json}});
  player.Do("press Rankings\npress MasterRanking\nuntil object Cell 0");
  EXPECT_EQ(player.TextOf("Cell 0"), "1|Rival1|999,000");
  EXPECT_EQ(player.TextOf("MyScore"), "799,500");
  player.Do("press Top300\nuntil text Rival301");
  // The player pushes later rivals down by one, so Rival300 stands 301st with 1,000,000 - 300,000.
  EXPECT_EQ(player.TextOf("Cell 0"), "301|Rival300|700,000");
  player.Do("press AroundYou\nuntil object Cell 50/You");
  // Row 50 holds rank 201, so the list starts fifty ranks above the player, at 151.
  EXPECT_EQ(player.TextOf("Cell 50"), "201|Mirei|YOU|799,500");

  // The choice holds for the next board, where the player is alone.
  const int aroundRequests = world.proxy.Count("GetLeaderboardAroundPlayer");
  player.Do("press Back\nuntil scene Menu\npress Rankings\npress AllRanking\nuntil object Cell 0/You");
  // Exactly one more request: the second board opened straight in the chosen view.
  EXPECT_EQ(world.proxy.Count("GetLeaderboardAroundPlayer"), aroundRequests + 1);
  // 799,500 on Master and 500 on Normal make 800,000. The medley score is not part of this total.
  EXPECT_EQ(player.TextOf("MyScore"), "800,000");

  world.proxy.Fail("GetLeaderboard");
  player.Do("press Top0\nuntil text does not answer\npress Back\nuntil scene Menu");
  world.proxy.Heal();

  player.account.Submit("0001_2", 799'500);
  player.Do(
      "press FreePlay\nuntil scene SongSelect\npress Difficulties/Master\npress Ranking\nuntil object Cell 0/You");
  EXPECT_EQ(player.TextOf("MyScore"), "0799500");
  EXPECT_TRUE(player.Sees("Lv14Under"));
  player.Do("press Back\nuntil scene SongSelect\nload Menu");

  player.Do("press Online\npress Pelmora\npress Standings\nuntil text Nobody is ranked");
  // Submitted while the empty board is open. Changing the view then asks for the scores again and
  // finds the player.
  player.account.Submit("2051_2", 765'432);
  player.Do("press AroundYou\nuntil object Cell 0/You");
  EXPECT_EQ(player.TextOf("MyScore"), "0765432");
  player.Do("press Back\nuntil scene Pelmora\npress Enter\nuntil scene MedleySelect\nuntil text PELMORA Qualifier");
}

}  // namespace
}  // namespace olvex::test
