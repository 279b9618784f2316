#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Leaderboards/Board.h"
#include "Store/Store.h"

namespace olvex::server {

struct Statistic {
  std::string name;
  int value = 0;
};

/// Every statistic, kept in the database and ranked in memory. Totals and the rating keep a player's last value, since
/// they can fall; any other statistic keeps the highest.
class Leaderboards {
 public:
  explicit Leaderboards(Store& store);

  Task<> Submit(PlayerId player, std::vector<Statistic> statistics);
  /// Empty for a statistic that nobody has written.
  const Board& Find(const std::string& name) const;

 private:
  Store& store_;
  std::unordered_map<std::string, Board> boards_;
  Board empty_;
};

}  // namespace olvex::server
