#pragma once

#include <memory>
#include <vector>

#include "Accounts/PlayerId.h"

namespace olvex::server {

struct Standing {
  PlayerId player = 0;
  int value = 0;
  /// From 0.
  int position = 0;
};

/// The players of one statistic, highest value first and equal values in order of arrival. Finding a player's position,
/// or who is at one, takes logarithmic time.
class Board {
 public:
  Board();
  ~Board();

  void Place(PlayerId player, int value, std::int64_t arrival);

  std::vector<Standing> From(int start, int count) const;
  /// Half of `count` places before the player where there are as many, and the rest from the player on. A player who
  /// is not on the board is taken to stand just behind the last.
  std::vector<Standing> Around(PlayerId player, int count) const;

 private:
  struct Entries;
  std::unique_ptr<Entries> entries_;
};

}  // namespace olvex::server
