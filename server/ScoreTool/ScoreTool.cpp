/*
 * Takes two kinds of upload, a user with a PIN and a list of scores, and stores them under the
 * user's id. Both handlers parse and check the body first, then wait for one `Store::Write`, so a
 * success answer means that the rows are on the disk.
 */
#include "ScoreTool/ScoreTool.h"

#include "Accounts/Secrets.h"

namespace olvex::server {
namespace {

constexpr std::size_t kMaxIdBytes = 64;

const std::string& UserId(const Params& upload) {
  const std::string& id = upload.Text("user_id");
  Require(!id.empty() && id.size() <= kMaxIdBytes, "user_id must have 1 to 64 bytes");
  return id;
}

}  // namespace

Task<Response> ScoreTool::StoreUser(const Request& request) {
  const Json body = ParseObject(request.body);
  const Params upload(body);
  const std::string& id = UserId(upload);
  const std::string& pin = upload.Text("pin");
  const bool isMember = upload.Flag("membership_status");
  Require(pin.size() == 4 && pin.find_first_not_of("0123456789") == pin.npos, "pin must be four digits");

  // Hashing runs on the hashers and not inside the write, so it holds up neither the loop nor the
  // database thread.
  const std::string pinHash = co_await hashers_.Run([&] { return HashPassword(pin); });
  co_await store_.Write(
      [&](Database& db) { db.Execute("REPLACE INTO score_tool_users VALUES (?, ?, ?)", id, pinHash, isMember); });
  co_return Success(Json::object());
}

Task<Response> ScoreTool::StoreScores(const Request& request) {
  const Json body = ParseObject(request.body);
  const Params upload(body);
  const std::string& id = UserId(upload);
  const auto& scores = upload.List("scores");
  // The whole list is one errand: when one element throws, the rows before it are undone too. Of
  // two elements with the same `music_id` and `difficulty_id`, the later one stays.
  co_await store_.Write([&](Database& db) {
    for (const Json& element : scores) {
      const Params score(element);
      db.Execute("REPLACE INTO score_tool_scores VALUES (?, ?, ?, ?, ?)", id, score.Integer("music_id"),
                 score.Integer("difficulty_id"), score.Integer("score"), score.Integer("clear_status"));
    }
  });
  co_return Success({{"Stored", scores.size()}});
}

}  // namespace olvex::server
