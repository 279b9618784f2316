/*
 * Writes the players straight into the database and makes the record text that seeding and later
 * write calls share. The generator has a fixed seed, so every run starts from the same scores.
 */
#include "ServerRun/Population.h"

#include <random>

#include <fmt/format.h>

#include "Accounts/Accounts.h"
#include "Records/Records.h"

namespace olvex::bench {
namespace {

constexpr int kPlayers = 100'000;
constexpr int kActiveOneIn = 100;
constexpr int kSongs = 48;

}  // namespace

std::string ScoreRecord(int score) {
  std::string record = "[";
  for (int song = 1; song <= kSongs; ++song)
    record += fmt::format(R"({{"SongID":{},"Score":{},"Medal":1}},)", song, score);
  // Turns the comma after the last object into the closing bracket. This needs at least one song,
  // or the opening bracket would be overwritten.
  record.back() = ']';
  return record;
}

std::vector<std::string> Populate(const std::filesystem::path& database) {
  std::mt19937 random(1);
  std::vector<std::string> tickets;
  server::Database db(database);
  const auto rank = [&](server::PlayerId player, const char* board) {
    db.Execute("INSERT INTO statistics (player, name, value) VALUES (?, ?, ?)", player, board,
               std::int64_t(random() % 1'000'000));
  };
  db.Transaction([&] {
    for (server::PlayerId player = 1; player <= kPlayers; ++player) {
      const std::string name = fmt::format("player{}", player);
      db.Execute("INSERT INTO players (id, email, display_name, password_hash) VALUES (?, ?, ?, '')", player,
                 name + "@localhost", name);
      rank(player, kLargeBoard);
      // Players 100, 200 and so on up to 100,000 get past this line, which makes 100,000 / 100 =
      // 1,000 tickets.
      if (player % kActiveOneIn != 0) continue;
      rank(player, kSmallBoard);
      server::WriteRecords(db, player, server::Access::Writable, {{kScoreKey, ScoreRecord(0)}});
      tickets.push_back(server::IssueTicket(db, player));
    }
  });
  return tickets;
}

}  // namespace olvex::bench
