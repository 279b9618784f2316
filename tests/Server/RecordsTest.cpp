/*
 * Checks what players store on the server: who may read and write it, that a request is applied
 * whole or not at all, and that it outlives a killed process. Most tests write and read over HTTP
 * through the small helpers of the fixture. Others open the database file directly to see what was
 * really stored or to alter it before a restart.
 */
#include "Server/ServerFixture.h"
#include "Store/Database.h"

namespace olvex::test {
namespace {

class Records : public ServerFixture {
 protected:
  void Write(const Player& player, const std::string& key, const std::string& value) {
    Call("UpdateUserData", {{"Data", {{key, value}}}}, player);
  }

  Json Read(const Player& player, const char* operation = "GetUserData") {
    return Call(operation, {{"PlayFabId", player.id}}, player)["Data"];
  }

  // Writes 1, 2, 3 and so on to one key, and counts a number only after its answer came back good.
  // The first failed request ends it. Player and key are taken by value because the coroutine runs
  // on after the call that started it; the counter must outlive it.
  Task<> CountUp(Player player, std::string key, int* acknowledged) {
    for (;; ++*acknowledged) {
      const Json body = {{"Data", {{key, std::to_string(*acknowledged + 1)}}}};
      if (!(co_await Request("/Client/UpdateUserData", body.dump(), player.ticket)).Ok()) co_return;
    }
  }
};

TEST_F(Records, AWriteChangesOnlyItsKeysAndAllOrNothing) {
  const Player mio = Register("mio");
  Write(mio, "a", "old");
  Write(mio, "b", "kept");
  Write(mio, "a", "新しい");
  // The key of 101 characters is refused, and the good key sent along with it must not be written
  // either.
  EXPECT_EQ(ErrorOf("UpdateUserData", {{"Data", {{"a", "lost"}, {std::string(101, 'k'), ""}}}}, mio), 1000);
  EXPECT_EQ(Read(mio)["a"]["Value"], "新しい");
  EXPECT_EQ(Read(mio)["b"]["Value"], "kept");
  EXPECT_EQ(Call("GetUserData", {{"Keys", {"b"}}}, mio)["Data"].size(), 1);
}

TEST_F(Records, ATicketReachesOnlyItsOwnPlayersWritableData) {
  const Player mio = Register("mio");
  const Player aoi = Register("aoi");
  Write(mio, "secret", "mine");
  for (const char* operation : {"GetUserData", "GetUserReadOnlyData", "GetPlayerProfile"}) {
    EXPECT_EQ(ErrorOf(operation, {{"PlayFabId", mio.id}}, aoi), 1074) << operation;
  }
  // Names Mio in a request that carries Aoi's ticket. Mio's data must stay as it was, and the
  // debug key must not turn up in Aoi's read-only data.
  Call("UpdateUserData", {{"PlayFabId", mio.id}, {"Data", {{"secret", "theirs"}, {"9900_DebugMode", "{}"}}}}, aoi);
  EXPECT_EQ(Read(mio)["secret"]["Value"], "mine");
  EXPECT_TRUE(Read(aoi, "GetUserReadOnlyData").empty());
}

TEST_F(Records, EveryAcknowledgedWriteSurvivesAKill) {
  const Player mio = Register("mio");
  std::array<int, 8> acknowledged{};
  TaskScope writers;
  for (int i = 0; i < std::ssize(acknowledged); ++i) writers.Start(CountUp(mio, std::to_string(i), &acknowledged[i]));
  // Waits until each of the eight writers has 20 answers, so the kill falls in the middle of
  // steady writing.
  loop.RunUntil([&] { return std::ranges::min(acknowledged) >= 20; });
  server.Kill();
  // The writers end when their requests fail, after which the counters no longer change.
  loop.RunUntil([&] { return writers.IsIdle(); });

  server.Restart();
  Json stored = Read(mio);
  for (int i = 0; i < std::ssize(acknowledged); ++i) {
    // The stored number may be ahead of the count, as when 21 was saved but the kill came before
    // its answer. It may never be behind.
    EXPECT_GE(std::stoi(stored[std::to_string(i)]["Value"].get<std::string>()), acknowledged[i]);
  }
}

TEST_F(Records, AGrantAddsToThePlayersRecord) {
  const Player mio = Register("mio");
  Write(mio, "0000_PlayerData", R"({"YellowBoxPurchased":2,"ExCount":7})");
  EXPECT_FALSE(server.Grant("nobody@example.org", 1));
  ASSERT_TRUE(server.Grant("mio@example.org", 5, true));
  // The 5 granted are added to the 2 already there, and "ExCount" is kept. The keys come back in
  // alphabetical order, so the whole text can be compared.
  EXPECT_EQ(Read(mio)["0000_PlayerData"]["Value"], R"({"ExCount":7,"IsDebugMode":true,"YellowBoxPurchased":7})");
  EXPECT_EQ(Read(mio, "GetUserReadOnlyData")["9900_DebugMode"]["Value"], R"({"IsDisplaySongInfo":true})");
}

TEST_F(Records, ADatabaseFromALaterVersionIsLeftAlone) {
  // The temporary closes the database again before the restart opens it.
  server::Database(server.DatabaseFile()).Execute("PRAGMA user_version = 1000");
  EXPECT_THROW(server.Restart(), std::runtime_error);
}

TEST_F(Records, TheScoreToolKeepsTheScoresButNotThePin) {
  // The score is pasted in as raw JSON, so a case can send a number or, with quotes, a string.
  const auto upload = [&](const std::string& score) {
    return Post(
               "/score_bulk.php",
               R"({"user_id":"A1","scores":[{"music_id":3,"difficulty_id":2,"clear_status":1,"score":)" + score + "}]}")
        .status;
  };
  EXPECT_TRUE(Post("/user_bulk.php", R"({"user_id":"A1","pin":"7351","membership_status":false})").Ok());
  EXPECT_EQ(upload("990000"), 200);
  EXPECT_EQ(upload("\"many\""), 400);

  server::Database db(server.DatabaseFile());
  // Still the first score, so the refused upload changed nothing.
  EXPECT_EQ(db.Number("SELECT score FROM score_tool_scores WHERE user_id = 'A1' AND music_id = 3"), 990000);
  EXPECT_EQ(db.Number("SELECT count(*) FROM score_tool_users WHERE pin_hash LIKE '$argon2id$%'"), 1);
}

}  // namespace
}  // namespace olvex::test
