/*
 * Ranks the players of one board in a container with two indexes over the same entries: one
 * ordered by rank, one hashed by player. Place writes through both, and Around turns a player into
 * a position and leaves the listing to From.
 */
#include "Leaderboards/Board.h"

#include <algorithm>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/identity.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ranked_index.hpp>
#include <boost/multi_index_container.hpp>

namespace olvex::server {
namespace {

namespace multi = boost::multi_index;

struct Entry {
  PlayerId player;
  int value;
  std::int64_t arrival;

  bool operator<(const Entry& other) const {
    return value != other.value ? value > other.value : arrival < other.arrival;
  }
};

using ByRank = multi::ranked_non_unique<multi::identity<Entry>>;
using ByPlayer = multi::hashed_unique<multi::member<Entry, PlayerId, &Entry::player>>;

}  // namespace

struct Board::Entries {
  boost::multi_index_container<Entry, multi::indexed_by<ByRank, ByPlayer>> byRank;

  auto& ById() { return byRank.get<1>(); }
};

Board::Board() : entries_(std::make_unique<Entries>()) {}

Board::~Board() = default;

void Board::Place(PlayerId player, int value, std::int64_t arrival) {
  // The player index is unique and would refuse a second entry, so the old one goes first.
  entries_->ById().erase(player);
  entries_->byRank.insert({player, value, arrival});
}

std::vector<Standing> Board::From(int start, int count) const {
  const auto& byRank = entries_->byRank;
  std::vector<Standing> standings;
  // nth gives end() for a start at or past the size, so the result is then empty.
  for (auto entry = byRank.nth(start); entry != byRank.end() && std::ssize(standings) < count; ++entry) {
    standings.push_back({entry->player, entry->value, start++});
  }
  return standings;
}

std::vector<Standing> Board::Around(PlayerId player, int count) const {
  const auto& byRank = entries_->byRank;
  // An absent player projects to end(), whose rank is the size: with 10 entries and a count of 4,
  // From starts at 8 and gives two.
  const auto position = static_cast<int>(byRank.rank(byRank.project<0>(entries_->ById().find(player))));
  return From(std::max(position - count / 2, 0), count);
}

}  // namespace olvex::server
