/*
 * Changes one player's stored records from outside the server, on a database connection of its
 * own. Grant finds the player by e-mail, then GrantTo reads the JSON record, alters it and writes
 * it back, all in one transaction, so that no other write falls between the read and the write.
 */
#include "Records/Grant.h"

#include <algorithm>

#include "Core/Params.h"
#include "Records/Records.h"

namespace olvex::server {
namespace {

constexpr const char* kPlayerKey = "0000_PlayerData";
constexpr const char* kDebugKey = "9900_DebugMode";
constexpr const char* kYellowBoxes = "YellowBoxPurchased";
constexpr int kMaxDepth = 8;

Json ReadPlayerRecord(Database& db, PlayerId player) {
  const auto records = ReadRecords(db, player, Access::Writable);
  const auto stored = records.find(kPlayerKey);
  if (stored == records.end()) return Json::object();
  // The player wrote this text, and writing it back recurses.
  const auto checkDepth = [](int depth, auto, auto&) {
    if (depth > kMaxDepth) throw std::runtime_error("The player's record is nested too deeply");
    return true;
  };
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends in the error below.
  Json record = Json::parse(stored->second.value, checkDepth, false);
  if (!record.is_object()) throw std::runtime_error("The player's record is not a JSON object");
  return record;
}

int GrantTo(Database& db, PlayerId player, const GrantOptions& options) {
  Json record = ReadPlayerRecord(db, player);
  const Params held(record);
  const std::int64_t before = held.Has(kYellowBoxes) ? held.Integer(kYellowBoxes) : 0;
  // Added in 64 bits, so the sum cannot overflow an int before the cap applies.
  const auto balance = static_cast<int>(std::min<std::int64_t>(before + options.yellowBoxes, Params::kMax));
  record[kYellowBoxes] = balance;
  if (options.debug) {
    // The game looks for the debug record only when the player's own record says so.
    record["IsDebugMode"] = true;
    WriteRecords(db, player, Access::ReadOnly, {{kDebugKey, R"({"IsDisplaySongInfo":true})"}});
  }
  // Each call to WriteRecords raises the data version, so a grant with debug raises it by two.
  WriteRecords(db, player, Access::Writable, {{kPlayerKey, record.dump()}});
  return balance;
}

}  // namespace

int Grant(const GrantOptions& options) {
  Database db(options.database);
  int balance = 0;
  db.Transaction([&] {
    const PlayerId player = db.Number("SELECT id FROM players WHERE email = ?", options.email);
    // An id of 0 stands for no match; throwing here leaves the transaction before anything is
    // written.
    if (player == 0) throw std::runtime_error("No account has the address " + options.email);
    balance = GrantTo(db, player, options);
  });
  return balance;
}

}  // namespace olvex::server
