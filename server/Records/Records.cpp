/*
 * Reads and changes a player's records in the database. WriteRecords applies the changes first and
 * measures the quota afterwards, so a refusal comes when rows have already changed and the
 * caller's transaction has to undo them.
 */
#include "Records/Records.h"

#include "Core/ApiError.h"
#include "Core/Clock.h"

namespace olvex::server {
namespace {

constexpr std::size_t kMaxKeyBytes = 100;
constexpr std::int64_t kMaxRecords = 1000;
constexpr std::int64_t kMaxBytes = 8 << 20;

void CheckQuota(Database& db, PlayerId player) {
  // The cast makes length count bytes instead of characters, so é counts as 2 in UTF-8. Both the
  // writable and the read-only records count, but the keys add no bytes.
  Rows usage = db.Query("SELECT count(*), sum(length(CAST(value AS BLOB))) FROM records WHERE player = ?", player);
  Require(usage.Next() && usage.Integer(0) <= kMaxRecords && usage.Integer(1) <= kMaxBytes,
          "The player's data would exceed its quota");
}

}  // namespace

std::map<std::string, Record> ReadRecords(Database& db, PlayerId player, Access access) {
  std::map<std::string, Record> records;
  Rows rows = db.Query("SELECT key, value, updated FROM records WHERE player = ? AND read_only = ?", player,
                       access == Access::ReadOnly);
  while (rows.Next()) records.emplace(rows.Text(0), Record{rows.Text(1), rows.Integer(2)});
  return records;
}

std::int64_t WriteRecords(Database& db, PlayerId player, Access access, const RecordChanges& changes) {
  Require(std::ssize(changes) <= kMaxRecords, "Too many keys");
  const bool readOnly = access == Access::ReadOnly;
  for (const auto& [key, value] : changes) {
    Require(!key.empty() && key.size() <= kMaxKeyBytes, "A key must have 1 to 100 bytes");
    if (value) {
      // An existing key keeps its row and gets the new value and time, even if the value is the
      // same.
      db.Execute("INSERT INTO records VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET value = ?4, updated = ?5",
                 player, readOnly, key, *value, UnixNow());
    } else {
      db.Execute("DELETE FROM records WHERE player = ? AND read_only = ? AND key = ?", player, readOnly, key);
    }
  }
  CheckQuota(db, player);
  // Rises by one for each call, however many keys changed, even for none.
  return db.Number("UPDATE players SET data_version = data_version + 1 WHERE id = ? RETURNING data_version", player);
}

}  // namespace olvex::server
