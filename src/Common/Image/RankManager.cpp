/*
 * Converts scores to ranks through descending threshold tables, one for single songs and one for
 * each course length, and ranks to picture paths.
 */
#include "Common/Image/RankManager.h"

#include <span>

#include <fmt/format.h>

#include "Common/HandOff/SelectToGameDatas.h"

namespace olvex {

namespace {

constexpr std::array kThreeSongs{2'985'000, 2'970'000, 2'910'000, 2'850'000, 2'700'000, 2'100'000};
constexpr std::array kFourSongs{3'980'000, 3'960'000, 3'880'000, 3'800'000, 3'600'000, 3'000'000};

// The index is cast straight to Rank, so tables must descend and follow the enum from its first
// member. With kThreeSongs, 2,950,000 misses two entries and stops at index 2.
Rank FirstReached(int score, std::span<const int> thresholds, Rank below) {
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (score >= thresholds[i]) return static_cast<Rank>(i);
  }
  return below;
}

}  // namespace

Rank RankManager::GetRank(int score, PlayModes playMode) {
  switch (playMode) {
    case PlayModes::LbJudge:
      return Rank::N;
    case PlayModes::Medley:
      return FirstReached(score, kThreeSongs, Rank::C);
    case PlayModes::NewDan:
      return FirstReached(score, SelectToGameDatas::MedleyMaxSongCount == 3 ? kThreeSongs : kFourSongs, Rank::C);
    default:
      return FirstReached(score, tScoreRankDefinition::RankScore, Rank::C);
  }
}

std::string RankImage::GetRankImage(Rank rank) { return fmt::format("RankImages/Rank{}", Name(rank)); }

// Shares the table of GetRank's default case, but a score below 700,000 gives N here and C there.
Rank tScoreRankDefinition::GetScoreRank(int score) { return FirstReached(score, RankScore, Rank::N); }

std::string tScoreRankDefinition::GetScoreRankSprite(int score) { return RankImage::GetRankImage(GetScoreRank(score)); }

}  // namespace olvex
