/*
 * Keeps the statistics table and the in-memory boards in step. The constructor fills the boards
 * from the table; after that, Submit has Save write the values that count and places just those
 * once the write has finished.
 */
#include "Leaderboards/Leaderboards.h"

#include "Core/ApiError.h"

namespace olvex::server {
namespace {

constexpr std::size_t kMaxNameBytes = 50;
constexpr std::int64_t kMaxStatisticsPerPlayer = 5000;

// Refers into the vector that Submit holds by value, which lives in the coroutine frame across the
// co_await.
struct Change {
  const Statistic& statistic;
  std::int64_t arrival;
};

bool KeepsLastValue(const std::string& name) { return name.find("_Total") != name.npos || name.ends_with("_Rating"); }

// An equal value never supersedes, so a player who repeats a score keeps the earlier arrival and
// the better place among ties.
bool Supersedes(Database& db, PlayerId player, const Statistic& statistic) {
  Rows held = db.Query("SELECT value FROM statistics WHERE player = ? AND name = ?", player, statistic.name);
  if (!held.Next()) return true;
  return KeepsLastValue(statistic.name) ? statistic.value != held.Integer(0) : statistic.value > held.Integer(0);
}

std::vector<Change> Save(Database& db, PlayerId player, const std::vector<Statistic>& statistics) {
  std::vector<Change> changes;
  for (const Statistic& statistic : statistics) {
    Require(!statistic.name.empty() && statistic.name.size() <= kMaxNameBytes,
            "A statistic's name must have 1 to 50 bytes");
    if (!Supersedes(db, player, statistic)) continue;
    // A name that comes twice is compared with the value just written. Submit places both in
    // order, so the later one stands.
    changes.push_back(
        {statistic, db.Number("REPLACE INTO statistics (player, name, value) VALUES (?, ?, ?) RETURNING arrival",
                              player, statistic.name, statistic.value)});
  }
  // Counted after the writes, so that a replaced statistic is not counted twice.
  Require(db.Number("SELECT count(*) FROM statistics WHERE player = ?", player) <= kMaxStatisticsPerPlayer,
          "The player has too many statistics");
  return changes;
}

}  // namespace

Leaderboards::Leaderboards(Store& store) : store_(store) {
  Rows rows = store.Reader().Query("SELECT name, player, value, arrival FROM statistics");
  while (rows.Next()) boards_[rows.Text(0)].Place(rows.Integer(1), static_cast<int>(rows.Integer(2)), rows.Integer(3));
}

Task<> Leaderboards::Submit(PlayerId player, std::vector<Statistic> statistics) {
  const auto changes = co_await store_.Write([&](Database& db) { return Save(db, player, statistics); });
  for (const auto& [statistic, arrival] : changes) boards_[statistic.name].Place(player, statistic.value, arrival);
}

const Board& Leaderboards::Find(const std::string& name) const {
  const auto board = boards_.find(name);
  // Looks up without adding a board. A reference to a board stays good when others are added,
  // since unordered_map does not move its elements.
  return board == boards_.end() ? empty_ : board->second;
}

}  // namespace olvex::server
