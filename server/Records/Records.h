#pragma once

#include <map>
#include <optional>
#include <string>

#include "Accounts/PlayerId.h"
#include "Store/Database.h"

namespace olvex::server {

/// A player has two tables of records: one to write, and one that only the operator sets.
enum class Access { Writable, ReadOnly };

struct Record {
  std::string value;
  std::int64_t updated = 0;
};

/// A key without a value is removed.
using RecordChanges = std::map<std::string, std::optional<std::string>>;

std::map<std::string, Record> ReadRecords(Database& db, PlayerId player, Access access);

/// Gives the player's new data version. Throws `ApiError` beyond the quota, so it belongs in a transaction.
std::int64_t WriteRecords(Database& db, PlayerId player, Access access, const RecordChanges& changes);

}  // namespace olvex::server
