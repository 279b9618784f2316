#include "Result/SinglePlay/ResultController.h"

#include "Account/PlayFab/Statistics.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/SongData/SpecialSongs.h"
#include "Common/System/NowLoding.h"
#include "Result/Frame/SaveFailure.h"
#include "Result/SinglePlay/PlayRewards.h"
#include "Result/Unlock/tAchievementUnlock.h"
#include "Result/Unlock/tSongUnlockWindow.h"

namespace olvex {

void ResultController::AwakeProcess() {
  const ResultParameter& handOff = ResultParameter::Instance();
  if (IsFreePlay()) {
    cBossInfoMgr_.ReadBossInfo();
    boss_ = cBossInfoMgr_.FindBossInfo(handOff.GetRegularParameter().bossId);
    bossDamage_ = PlayRewards::GetBossDamage(Play().score, handOff.GetRegularParameter().isBoost);
    widgets_.cBossWindow.Initialize(boss_);
  }
  if (playmode == PlayModes::ExTrack) {
    missionId_ = handOff.GetExTrackParam().missionId;
    progress_ = AddWithin(ProgressBefore(), handOff.GetExTrackParam().missionDamage);
    frame.retryButton->object().SetActive(false);
  }
  GrantAchievements(cPlaySongInfo->songName, Name(cCommonParam.eDiff), Play(), eMedal, cPlaySongInfo->displayName);
}

bool ResultController::IsRunBossProcess() const {
  return boss_ != nullptr && DamageBefore() < boss_->cBossStatus.totalBossHp;
}

bool ResultController::IsRunMissionProcess() const {
  return IsClearedExTrack() && cCommonParam.songId != kChallengeSongId && ProgressBefore() < PlayRewards::MAX_PROGRESS;
}

bool ResultController::IsSaveAddExCount() const {
  return !IsFreePlay() || Play().score >= PlayRewards::kLeastRewardedScore;
}

std::optional<SongUnlock> ResultController::CheckUnlockSong() const {
  const SongPlayCheck& player = cBeforeUserCtrl.cSongPlayCheck;
  if (IsRunBossProcess()) {
    return PlayRewards::CheckBossBattleUnlockSong(boss_->cBossStatus, DamageBefore() + bossDamage_, player);
  }
  if (IsRunMissionProcess()) return PlayRewards::CheckMissonProgressUnlockSong(missionId_, progress_, player);
  if (IsClearedExTrack() && cCommonParam.songId == kChallengeSongId) {
    return SongUnlock{kChallengeSongId, cPlaySongInfo->songName, {Difficulty::Insanity}};
  }
  return std::nullopt;
}

Task<> ResultController::MainProcessAsync() {
  co_await Pause();
  NowLoding::Show();
  co_await SaveScore();
  Stored stored = co_await SaveRewards();
  if (IsSaveAddExCount()) co_await SaveFailure::Watch(widgets_.exCounter.ExCountAdd(tExCounter::kPlayCharge));
  co_await SubmitScore();

  UpdateRateDisplay();
  widgets_.exCounter.ExCountSet();
  Reveal();
  co_await Pause();
  co_await Announce(std::move(stored));
  co_await Pause();
  ShowButton();
}

Task<ResultController::Stored> ResultController::SaveRewards() {
  // A beaten boss or a finished mission is never looked at again, so its song must be safe before the blow is stored.
  Stored stored{.unlock = CheckUnlockSong()};
  if (stored.unlock) {
    if (!co_await SaveUnlock(*stored.unlock)) co_return Stored{};
    co_await Pause();
  }
  UserController& user = MyUserData::cUser();
  if (IsRunBossProcess()) {
    stored.damage =
        co_await SaveFailure::Watch(user.cBossDataMgr.SaveTotalDamageAsync(boss_->bossName, bossDamage_, 0));
  }
  if (IsRunMissionProcess()) {
    stored.progress = co_await SaveFailure::Watch(user.cMissionDataMgr.SaveMissionData(missionId_, progress_, 0));
  }
  co_return stored;
}

Task<> ResultController::SubmitScore() {
  constexpr int kHighestScore = 1'000'001;
  const int score = Play().score;
  if (eSongPlayMode == SongPlayMode::LBJudge) {
    co_await SubmitScorePlayFabRanking(score, StatisticName::LimitBreak(SelectToGameDatas::LbJudgeId), kHighestScore);
  } else if (cCommonParam.diffLevel >= kLowestRankedLevel && score > PreviousBest()) {
    co_await SubmitScorePlayFabRanking(score, StatisticName::Chart(cCommonParam.songId, cCommonParam.eDiff),
                                       kHighestScore);
  }
}

Task<> ResultController::Announce(Stored stored) {
  if (stored.damage) {
    widgets_.cBossWindow.Show();
    co_await Pause();
    co_await widgets_.cBossWindow.DecreaseBossHPGaugeAsync(bossDamage_);
    co_await Pause();
    widgets_.cBossWindow.Close();
  }
  if (stored.progress) {
    widgets_.cMissionWindow.Show(missionId_, progress_);
    co_await Delay(1);
    widgets_.cMissionWindow.Close();
    co_await Pause();
  }
  if (stored.unlock) {
    frame.cSongUnlockWindow->Show(*stored.unlock);
    co_await Pause();
  }
}

}  // namespace olvex
