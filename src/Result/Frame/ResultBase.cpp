/*
 * Runs the life of a result screen around the steps that its subclass supplies. Awake settles the
 * play mode and medal and wires the buttons, then Start launches the main task; the subclass's
 * steps run only if HasPlay is true. Values from before the play come from the snapshot in
 * cBeforeUserCtrl, while saves go to the live user, so the two can be compared afterwards. The
 * button handlers stop the music and choose the next scene, or share the result.
 */
#include "Result/Frame/ResultBase.h"

#include <cmath>
#include <limits>

#include "Account/PlayFab/Statistics.h"
#include "Account/Profile/tUserTab.h"
#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/SongData/SongData.h"
#include "Common/SongData/SpecialSongs.h"
#include "Common/System/NowLoding.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Platform/Text/NumberFormat.h"
#include "Result/Frame/ResultWindow.h"
#include "Result/Frame/SaveFailure.h"
#include "Result/Sharing/ResultShare.h"
#include "Result/Sharing/tClipboadFade.h"
#include "Result/Unlock/tSongUnlockWindow.h"

namespace olvex {
namespace {

bool AreAlike(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void ResultBase::Awake() {
  tBGMPlayer::Instance().ResultMusicPlay();
  // These two come from virtual methods, which cannot reach the subclass while the base is being
  // constructed. They must be set before AwakeProcess, and SaveScore and PreviousBest depend on
  // them.
  eSongPlayMode = GetSongPlayMode();
  eMedal = GetMedal();

  const auto wire = [this](Button* button, void (ResultBase::*action)()) {
    // Buttons that a screen does without are null and are skipped.
    if (button != nullptr) button->OnTap(*this, action);
  };
  wire(frame.backButton, &ResultBase::HomeButtonOnClick);
  wire(frame.homeButton, &ResultBase::HomeButtonOnClick);
  wire(frame.clipboardButton, &ResultBase::ClipboadButtonOnClick);
  wire(frame.retryButton, &ResultBase::RetryButtonOnClick);
  wire(frame.TweetButton, &ResultBase::TweetButtonOnClick);

  if (HasPlay()) AwakeProcess();
}

void ResultBase::Start() {
  if (HasPlay()) {
    StartProcess();
    StartTask(RunMainProcess());
  } else if (frame.resultAnim != nullptr) {
    frame.resultAnim->SetTrigger("Empty");
  }
}

// On the normal path MainProcessAsync itself has to call Reveal and ShowButton. They are called
// here only after an exception, so that the player is not left behind the loading overlay without
// a way out. The exception is then passed on.
Task<> ResultBase::RunMainProcess() {
  try {
    co_await MainProcessAsync();
  } catch (const std::exception&) {
    SaveFailure::Report();
    Reveal();
    ShowButton();
    throw;
  }
}

// Reads the snapshot, so it still gives the old record after SaveScore has stored a new one.
int ResultBase::PreviousBest() const {
  return cBeforeUserCtrl.cSongPlayDataMgr.GetSongPlayData(eSongPlayMode, cCommonParam.eDiff, cCommonParam.songId).Score;
}

void ResultBase::ShowPlay(std::string_view songName, int gaugeLevel) const {
  frame.background.ShowDimmed(SongData::GetJacket(songName));
  if (frame.cResulWindow != nullptr) frame.cResulWindow->SetRhythmResult(Play(), gaugeLevel, PreviousBest());
}

Task<bool> ResultBase::SaveScore(bool isEventSong) const {
  return SaveFailure::Watch(MyUserData::cUser().SaveScore(cCommonParam.songId, Play().score, cCommonParam.eDiff,
                                                          eSongPlayMode, eMedal, isEventSong, 0));
}

Task<bool> ResultBase::SaveUnlock(const SongUnlock& unlock) {
  return SaveFailure::Watch(MyUserData::cUser().cSongUnlockMgr.SaveUnlockSong(unlock.songId, unlock.eDiffList, 0));
}

Task<bool> ResultBase::SubmitScorePlayFabRanking(int score, std::string leaderboardId, int highest) {
  // A score equal to `highest` is still sent. This early false is not reported to the player,
  // unlike a failed submission.
  if (MyUserData::cUser().IsDisplaySongInfo() || score > highest) co_return false;
  // The board is offered a score only when it beats the stored best, so a lost one would never reach it.
  const bool submitted = co_await TrySubmitScore(score, std::move(leaderboardId));
  if (!submitted) SaveFailure::Report();
  co_return submitted;
}

// Call this once the live rate has been updated, or both values are the same and nothing changes.
// A rise from 12.3 to 12.355 shows "+0.055"; a fall refreshes the user tab but keeps the label
// hidden.
void ResultBase::UpdateRateDisplay() const {
  const float before = cBeforeUserCtrl.cRateMgr.rate;
  const float after = MyUserData::cUser().cRateMgr.rate;
  if (AreAlike(before, after)) return;
  if (frame.cUserTab != nullptr) frame.cUserTab->RateUpdate();
  if (frame.ratePlus == nullptr) return;
  frame.ratePlus->SetText("+" + FormatNumber(after - before, "0.000"));
  frame.ratePlus->object().SetActive(after > before);
}

void ResultBase::Reveal() const {
  NowLoding::Hide();
  if (frame.cResulWindow != nullptr) frame.cResulWindow->ShowRhythmResult();
}

void ResultBase::ShowButton() const {
  if (frame.resultAnim != nullptr) frame.resultAnim->SetTrigger("ButtonIn");
}

const char* ResultBase::HomeScene() const {
  switch (playmode) {
    case PlayModes::Event:
      return SceneName::Event;
    case PlayModes::Medley:
      return SceneName::MedleySelect;
    case PlayModes::LbJudge:
      return SceneName::LbJudgeChallenge;
    case PlayModes::ExTrack:
      return SelectToGameDatas::SongNumber() == kChallengeSongId ? SceneName::DromelPlay : SceneName::SongSelect;
    default:
      return SceneName::SongSelect;
  }
}

void ResultBase::HomeButtonOnClick() {
  tBGMPlayer::Instance().MusicStop();
  // Leaving a medley clears both flags. A retry leaves them as they are, so the next play is still
  // the same kind of medley.
  if (playmode == PlayModes::Medley) EventToGameDatas::DanMedley = EventToGameDatas::NewDan = false;
  frame.fade.SceneChange(HomeScene());
}

void ResultBase::RetryButtonOnClick() {
  tBGMPlayer::Instance().MusicStop();
  SelectToGameDatas::Boost = false;
  frame.fade.SceneChange(SceneName::Game);
}

std::string ResultBase::Boast() const {
  return ResultShare::Boast(cCommonParam.displaySongName, cCommonParam.eDiff, Play().score);
}

void ResultBase::ClipboadButtonOnClick() { frame.clipboadObj->Copy(Boast() + "\n" + ResultShare::Link()); }

void ResultBase::TweetButtonOnClick() { StartTask(ResultShare::Share(Boast() + " \n")); }

}  // namespace olvex
