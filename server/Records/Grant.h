#pragma once

#include <filesystem>
#include <string>

namespace olvex::server {

struct GrantOptions {
  std::filesystem::path database;
  std::string email;
  int yellowBoxes = 0;
  bool debug = false;
};

/// The operator's changes to one player's records, safe beside a running server. Gives the player's yellow boxes.
int Grant(const GrantOptions& options);

}  // namespace olvex::server
