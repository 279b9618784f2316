/*
 * Reads and writes the player's Eight records through MyUserData. Save awaits its writes one after
 * another: first the score, then the anomalies not yet on record, and for the Extra level the
 * leaderboard value. The lookups go to the same user data, so they reflect what it holds at the
 * time of the call.
 */
#include "Eight/EightRecords.h"

#include <algorithm>

#include "Account/PlayFab/Statistics.h"
#include "Account/User/MyUserData.h"
#include "Common/InfoData/Grobal.h"
#include "Eight/Rules/GameLevel.h"
#include "Eight/Rules/Ihen.h"

namespace olvex::EightRecords {
namespace {

// Taken by value, so the coroutine owns the list across its suspensions. One failed write marks
// the result but the loop goes on.
Task<bool> SaveIhens(std::vector<EightInfo> phases) {
  bool saved = true;
  for (const EightInfo& phase : phases) {
    // Phases without an anomaly, plain rows and anomalies already on record need no write.
    if (phase.ihenId == Ihen::None || phase.ihenId == Ihen::kPlainRow || IsFound(phase.ihenId)) continue;
    if (!co_await MyUserData::cUser().cEightSaveDataMgr.SaveEightIhenData(phase.ihenId, 0)) saved = false;
  }
  if (!saved) Log::Warning("異変データの一部保存に失敗しました");
  co_return saved;
}

Task<bool> SubmitScorePlayFabRanking(int score, std::string leaderboardId) {
  if (MyUserData::cUser().IsDisplaySongInfo()) co_return false;
  co_return co_await TrySubmitScore(score, leaderboardId);
}

}  // namespace

bool IsFound(int ihenId) { return MyUserData::cUser().cEightSaveDataMgr.ExistsIhen(ihenId); }

int FoundCount() {
  const std::vector<EightInfo> all = Grobal::Instance().cEightInfoMgr.GetEightInfoAll();
  return static_cast<int>(std::ranges::count_if(all, IsFound, &EightInfo::ihenId));
}

SongPlayDataSetting Best(int gameLevel) {
  return MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Eight, Difficulty::Master, gameLevel);
}

Task<bool> Save(Play play) {
  // Life can end below zero; -5 is stored and submitted as 0.
  const int life = std::max(play.life, 0);
  const bool scoreSaved =
      co_await MyUserData::cUser().SaveScore(play.gameLevel, life, Difficulty::Master, SongPlayMode::Eight,
                                             play.isClear ? Medal::Clear : Medal::None, false, 0);
  const bool ihensSaved = co_await SaveIhens(std::move(play.phases));
  if (play.gameLevel == GameLevel::kExtra) {
    Log::Debug("ランキング登録");
    // The outcome is only logged, so a refused leaderboard value does not make Save return false.
    const bool submitted = co_await SubmitScorePlayFabRanking(life, StatisticName::kEightExtra);
    Log::Debug("{}", submitted);
  }
  co_return scoreSaved&& ihensSaved;
}

}  // namespace olvex::EightRecords
