#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace olvex::bench {

constexpr const char* kLargeBoard = "0001_2";
constexpr const char* kSmallBoard = "0002_2";
constexpr const char* kScoreKey = "0200_SongScore_Regular_Master";

/// A record of the size that the game writes after a play: the best scores of 48 songs.
std::string ScoreRecord(int score);

/// Fills a new database with 100,000 players on the large board. One in a hundred of them is also on the small board
/// and has records and a ticket; those 1,000 tickets are given. Registering them all would take an hour of password
/// hashing.
std::vector<std::string> Populate(const std::filesystem::path& database);

}  // namespace olvex::bench
