/*
 * Runs the result of a medley or a DAN course. `MainProcessAsync` awaits one step after another:
 * the course's own score, its ranking, each song against its free-play record, the reward, and
 * then the reveal and the buttons. A song that is stored puts a card in the score tray. A save
 * that is answered with false does not stop the flow, it just drops what depends on it.
 */
#include "Result/Medley/MedleyResultController.h"

#include "Account/PlayFab/Statistics.h"
#include "Account/Profile/EmblemUpdate.h"
#include "Common/HandOff/EventToGameDatas.h"
#include "Common/Image/MedalManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/SongData/SongData.h"
#include "Common/System/NowLoding.h"
#include "Game/GameScripts/PlayMode.h"
#include "Result/Frame/SaveFailure.h"
#include "Result/Unlock/tAchievementUnlock.h"
#include "Result/Unlock/tSongUnlockWindow.h"

namespace olvex {
namespace {

constexpr int kPerfectSong = 1'000'000;
// A single song is submitted with this figure, while a course multiplies the one above by its
// number of songs, so three songs give 3,000,000.
constexpr int kHighestSongScore = 1'000'050;

}  // namespace

void MedleyResultController::AwakeProcess() {
  GrantAchievements(SelectToGameDatas::MedleyName, "Medley", Play(), eMedal, cCommonParam.displaySongName);
}

Medal MedleyResultController::GetMedal() const { return MedalManager::GetMedal(Play(), playmode, 0); }

Task<> MedleyResultController::MainProcessAsync() {
  co_await Pause();
  NowLoding::Show();
  // The answer is kept for the DAN emblem alone; the songs below are saved whatever it is.
  const bool isStored = co_await SaveScore();

  // The cap keeps the loop below within the songs a course can hold.
  const int songCount = std::min(CourseLength(), kMaxCourseSongs);
  if (Play().score > PreviousBest()) {
    co_await SubmitScorePlayFabRanking(Play().score, StatisticName::Chart(cCommonParam.songId, cCommonParam.eDiff),
                                       kPerfectSong * songCount);
  }
  for (int i = 0; i < songCount; ++i) {
    const auto result = Play().medleySongScore[i];
    // The first song without a result ends the loop. With results for the first two songs of
    // three, two are handled and the third is left alone.
    if (!result) break;
    co_await SaveSong(cMedleyParam_.cMedleyData[i], *result);
  }

  if (playmode == PlayModes::Medley) co_await UnlockSong();
  if (playmode == PlayModes::NewDan && eMedal > Medal::None) RewardDan(isStored);
  Reveal();
  co_await Pause();
  ShowButton();
}

// Both arguments are taken by value, so the coroutine owns them across its awaits.
Task<> MedleyResultController::SaveSong(CourseSong song, MedleySongResultData result) {
  UserController& user = MyUserData::cUser();
  const auto best = user.cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, song.eDiff, song.songId);
  // A higher score or a better medal is enough to go on. A play of 900,000 against a best of
  // 950,000 is still saved if its medal is better, and its card then hides the gain.
  if (!user.isLogin() || (result.SongScore <= best.Score && result.SongMedal <= best.Medal)) co_return;
  if (!co_await SaveFailure::Watch(user.SaveScore(song.songId, result.SongScore, song.eDiff, SongPlayMode::Regular,
                                                  result.SongMedal, false, 0))) {
    // Without a stored record there is neither a card nor a ranking entry; `Watch` has already
    // told the player.
    co_return;
  }
  // `best` is a copy made before the save, so the card can still work out the gain over the old
  // score.
  scoreUpdates_.AddCard().WindowInitialize(SongData::GetJacket(song.songName), result.SongScore, best.Score,
                                           result.SongMedal);

  const SongsInfo* info = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(song.songId);
  // A song that is not in the list has no level to compare, so it is left out of the ranking like
  // one below the lowest ranked level.
  if (info == nullptr || info->diffLevel[song.eDiff] < kLowestRankedLevel) co_return;
  co_await SubmitScorePlayFabRanking(result.SongScore, StatisticName::Chart(song.songId, song.eDiff),
                                     kHighestSongScore);
}

// Gives nothing unless the course was cleared. The lock is judged by `cBeforeUserCtrl` and not by
// the live user.
std::optional<SongUnlock> MedleyResultController::CheckUnlockSong() const {
  if (!Play().isClear) return std::nullopt;
  return SongUnlock::StillLocked(MedleyInfoManager::FindMedleyInfo(cCommonParam.songId).unlockSongName,
                                 cBeforeUserCtrl.cSongPlayCheck);
}

// The window opens only once the unlock is stored. The second pause holds the rest of the flow
// back while it is first on show.
Task<> MedleyResultController::UnlockSong() {
  const auto unlock = CheckUnlockSong();
  if (!unlock || !co_await SaveUnlock(*unlock)) co_return;
  co_await Pause();
  frame.cSongUnlockWindow->Show(*unlock);
  co_await Pause();
}

// A random course unlocks by reward name and does not ask whether the score was stored. The other
// courses show the emblem window, which needs a login and a stored score.
void MedleyResultController::RewardDan(bool isStored) const {
  constexpr int kGradesPerSeries = 100;
  if (Contains(SelectToGameDatas::MedleyName, "Random")) {
    AddAchievementPopUp().AchieveUnlockContains(EventToGameDatas::RewardName, cCommonParam.displaySongName);
  } else if (isStored && MyUserData::cUser().isLogin()) {
    // The remainder drops the series from the id: 107 and 207 both give 7.
    AddEmblemWindow().WindowInitialized(cCommonParam.songId % kGradesPerSeries, false);
  }
}

}  // namespace olvex
