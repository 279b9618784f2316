/*
 * Sends scores through one shared `Send`, which logs an error and hands it back. The two submit
 * functions differ in what they make of it: an exception or false.
 */
#include "Account/PlayFab/Statistics.h"

#include <stdexcept>

#include "Account/User/MyUserData.h"
#include "Platform/Backend/BackendClient.h"

namespace olvex {

namespace {

Task<BackendResult<EmptyResult>> Send(int score, std::string leaderboardId) {
  if (!MyUserData::IsAutoLoginMode()) co_return {};
  // Detached, so a score already on its way is still sent when the waiting task is dropped.
  const auto result = co_await Detach(BackendClient::UpdatePlayerStatistics(leaderboardId, score));
  if (result.error) Log::Warning("{}", result.error->Report());
  co_return result;
}

}  // namespace

std::string StatisticName::Chart(int id, Difficulty eDiff) {
  // Id 42 with a difficulty of value 3 gives "0042_3". Longer ids are not cut.
  return fmt::format("{:04}_{}", id, static_cast<int>(eDiff));
}

std::string StatisticName::Total(Difficulty eDiff) {
  return fmt::format("9999_{}_TotalScore{}", static_cast<int>(eDiff), Name(eDiff));
}

std::string StatisticName::LimitBreak(int challengeId) { return fmt::format("5800_{}_LimitBreakJudge", challengeId); }

Task<bool> SubmitScore(int score, std::string leaderboardId) {
  const auto result = co_await Send(score, leaderboardId);
  if (result.error) throw std::runtime_error(result.error->Report());
  co_return true;
}

Task<bool> TrySubmitScore(int score, std::string leaderboardId) {
  co_return !(co_await Send(score, leaderboardId)).error;
}

}  // namespace olvex
