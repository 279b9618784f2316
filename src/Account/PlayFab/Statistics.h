#pragma once

#include <string>

#include "Common/System/Difficulty.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// The names of the leaderboards on the backend.
namespace StatisticName {

inline constexpr const char* kGrandTotal = "9999_15_TotalScore";
inline constexpr const char* kRating = "9999_10_Rating";
inline constexpr const char* kLimitBreakTotal = "5900_0_TotalLimitBreakJudge";
inline constexpr const char* kEightExtra = "6000_EightExtra";

/// `id` is a song's or a course's.
std::string Chart(int id, Difficulty eDiff);
std::string Total(Difficulty eDiff);
std::string LimitBreak(int challengeId);

}  // namespace StatisticName

/// Charts below this level have no leaderboard.
inline constexpr int kLowestRankedLevel = 150;

/// Writes one statistic, in one try; a failure throws the backend's report. A guest sends nothing.
Task<bool> SubmitScore(int score, std::string leaderboardId);
/// The same, but a failure is only logged and false.
Task<bool> TrySubmitScore(int score, std::string leaderboardId);

}  // namespace olvex
