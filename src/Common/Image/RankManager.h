#pragma once

#include <array>
#include <string>

#include "Common/System/PlayModes.h"
#include "Common/System/Rank.h"

namespace olvex {

namespace RankManager {

/// A DAN course is ranked by its length in `SelectToGameDatas`.
Rank GetRank(int score, PlayModes playMode);

}  // namespace RankManager

namespace RankImage {

std::string GetRankImage(Rank rank);

}  // namespace RankImage

/// The rank that lists show for one song's score, where anything below B counts as not played.
namespace tScoreRankDefinition {

/// The least score of each rank from `Rank::SPlus` to `Rank::B`.
inline constexpr std::array RankScore{995'000, 990'000, 970'000, 950'000, 900'000, 850'000, 800'000, 700'000};

Rank GetScoreRank(int score);
std::string GetScoreRankSprite(int score);

}  // namespace tScoreRankDefinition

}  // namespace olvex
