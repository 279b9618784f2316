#pragma once

#include "Http/Message.h"
#include "Store/Store.h"

namespace olvex::server {

/// Keeps the copy of a player's best scores that the game uploads for outside tools.
class ScoreTool {
 public:
  ScoreTool(Store& store, Workers& hashers) : store_(store), hashers_(hashers) {}

  Task<Response> StoreUser(const Request& request);
  Task<Response> StoreScores(const Request& request);

 private:
  Store& store_;
  Workers& hashers_;
};

}  // namespace olvex::server
