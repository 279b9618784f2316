/*
 * Fetches one page of a statistic in a coroutine and shows the rows, a note that there are none,
 * or the reason for a failure. Another range is not loaded in place: it is stored and the scene is
 * loaded again, whose view then starts a new read.
 */
#include "Account/Ranking/Leaderboard.h"

#include "Account/Profile/UserInfo.h"
#include "Common/System/Find.h"
#include "Platform/Backend/BackendClient.h"
#include "Platform/Core/Log.h"

namespace olvex {

Task<> Leaderboard::ReadRanking(std::string rankingName) {
  Log::Debug("{}", rankingName);
  auto request = refs_.range.IsYourRank
                     ? BackendClient::GetLeaderboardAroundPlayer(rankingName, kPageSize)
                     : BackendClient::GetLeaderboard(rankingName, refs_.range.DisplayTopRank, kPageSize);
  const auto answer = co_await request;
  if (!answer) {
    Log::Error("Error retrieving leaderboard: {}", answer.error->errorMessage);
    refs_.nowLoading.Fail(answer.error->errorCode == PlayFabError::kNotAuthenticated
                              ? Caption("Log in to see the rankings.")
                              : Caption("The server does not answer. Please come back later."));
    co_return;
  }

  Log::Debug("ロード完了 {}", answer.value.size());
  std::vector<RankingCellData> rows;
  for (const LeaderboardEntry& entry : answer.value) {
    Log::Debug("{} - {} - {}", entry.Position, entry.PlayFabId, entry.StatValue);
    // The backend counts positions from 0, so position 0 becomes rank 1.
    rows.push_back({entry.Position + 1, entry.DisplayName, static_cast<double>(entry.StatValue)});
  }
  refs_.nowLoading.Hide();
  refs_.emptyNote.SetActive(rows.empty());
  refs_.scrollView.UpdateData(std::move(rows));
  // Comes after UpdateData, because RowToSelect searches the rows that the view now holds.
  refs_.scrollView.SelectCell(RowToSelect());
}

int Leaderboard::RowToSelect() const {
  constexpr int kMiddle = kPageSize / 2;
  if (!refs_.range.IsYourRank) return 0;
  // Near either end of a long board the player is not in the middle of the answer.
  const auto rows = refs_.scrollView.Items();
  // The rows carry no player id, so the name has to identify the player. Someone third on the
  // board is found at index 2, not in the middle.
  const RankingCellData* own = FindBy(rows, &RankingCellData::UserName, UserInfo::_UserName());
  return own != nullptr && std::ssize(rows) > kMiddle ? static_cast<int>(own - rows.data()) : kMiddle;
}

void Leaderboard::Reload(RankingRange range) {
  // The reference leads to a static member of the scene's view, so the choice outlives this scene
  // and is read by the next one.
  refs_.range = range;
  refs_.fade.SceneChange(Scene::Name());
}

}  // namespace olvex
