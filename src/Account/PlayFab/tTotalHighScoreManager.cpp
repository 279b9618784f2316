/*
 * Adds up the best Regular scores over `ReportedSongs` for each difficulty and submits the totals,
 * and in a second pass submits the single charts. Each request is awaited before the next, so a
 * throw keeps what was already sent and skips the rest.
 */
#include "Account/PlayFab/tTotalHighScoreManager.h"

#include "Account/User/MyUserData.h"
#include "Account/User/ReportedSongs.h"

namespace olvex {

namespace {

int BestScore(const SongsInfo& song, Difficulty eDiff) {
  return MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, eDiff, song.songId).Score;
}

}  // namespace

Task<> tTotalHighScoreManager::TotalHighScoreRegistration() {
  const std::vector<SongsInfo> songs = ReportedSongs();
  int grandTotal = 0;
  for (const Difficulty eDiff : kDifficulties) {
    int total = 0;
    for (const SongsInfo& song : songs) total = AddWithin(total, BestScore(song, eDiff));
    // Stored before the request, so the slot is up to date even when its submission throws.
    totalHighScores[static_cast<int>(eDiff)] = total;
    grandTotal = AddWithin(grandTotal, total);
    co_await SubmitScore(total, StatisticName::Total(eDiff));
  }
  totalHighScores[kGrandTotalSlot] = grandTotal;
  co_await SubmitScore(grandTotal, StatisticName::kGrandTotal);
}

Task<> tTotalHighScoreManager::HighScoreRegistration() {
  const std::vector<SongsInfo> songs = ReportedSongs();
  for (const Difficulty eDiff : kDifficulties) {
    for (const SongsInfo& song : songs) {
      const int score = BestScore(song, eDiff);
      // A chart of level 149 is passed over and one of 150 counts, provided that it exists and has
      // been scored on.
      if (song.diffLevel[eDiff] < kLowestRankedLevel || !song.existsChart[eDiff] || score == 0) continue;
      co_await SubmitScore(score, StatisticName::Chart(song.songId, eDiff));
    }
  }
}

}  // namespace olvex
