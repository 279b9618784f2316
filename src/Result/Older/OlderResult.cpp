/*
 * Holds the steps that the older result screens share. `Awake` starts the music and calls the
 * screen's `Begin` if there is a play of its kind. `Begin` has to call `SetUp` before it saves or
 * grants anything, because `clearStatus` is `None` until then. A save answered with false is
 * reported by `SaveFailure::Watch`, while an exception passes through to `Guarded`.
 */
#include "Result/Older/OlderResult.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/Image/MedalManager.h"
#include "Common/SongData/SongData.h"
#include "Common/System/tBGMPlayer.h"
#include "Result/Frame/ResultWindow.h"
#include "Result/Frame/SaveFailure.h"
#include "Result/Sharing/ResultShare.h"
#include "Result/Sharing/tClipboadFade.h"

namespace olvex {

void OlderResult::Awake() {
  tBGMPlayer::Instance().ResultMusicPlay();
  // The statics may hold no play or one of another mode, and then nothing is read from them or
  // saved.
  if (!Played::SongID.empty() && HasPlay()) {
    Begin();
  } else {
    screen.resultAnim.SetTrigger("Empty");
  }
}

Task<> OlderResult::Tweet() const { return ResultShare::Share(ShareText()); }

void OlderResult::Clipboad() const { screen.clipboadObj.Copy(ShareText() + ResultShare::Link()); }

void OlderResult::SetUp(std::string_view songName, int previousBest) {
  screen.backGround.ShowDimmed(SongData::GetJacket(songName));
  screen.window.SetRhythmResult(result, EventToGameDatas::GaugeLevel, previousBest);
  clearStatus = MedalManager::GetMedal(result, Played::Playmode, EventToGameDatas::GaugeLevel);
}

int OlderResult::StoredBest(SongPlayMode mode, Difficulty eDiff, int songId) {
  return MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(mode, eDiff, songId).Score;
}

// Passes on `clearStatus`, so calling this before `SetUp` would store the play without its medal.
Task<bool> OlderResult::SaveScore(SongPlayMode mode, Difficulty eDiff, int songId, bool isEventSong) const {
  return SaveFailure::Watch(
      MyUserData::cUser().SaveScore(songId, result.score, eDiff, mode, clearStatus, isEventSong, 0));
}

Task<> OlderResult::Guarded(Task<> flow) const {
  try {
    co_await flow;
  } catch (const std::exception&) {
    SaveFailure::Report();
    screen.loadingObj.SetActive(false);
    // Shown at once, without the waits of `RevealScore` and `RevealButtons`.
    screen.window.ShowRhythmResult();
    screen.resultAnim.SetTrigger("ButtonIn");
    // Passed on so that the task still ends in the error.
    throw;
  }
}

Task<> OlderResult::RevealScore() const {
  co_await Delay(0.5);
  screen.window.ShowRhythmResult();
}

Task<> OlderResult::RevealButtons() const {
  co_await Delay(1);
  screen.resultAnim.SetTrigger("ButtonIn");
}

}  // namespace olvex
