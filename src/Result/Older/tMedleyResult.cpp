/*
 * Fills the older medley result from the per-play statics. There is no save to wait for, so
 * `Begin` does all its work in one go: it shows the course and the timing counts, brings in the
 * buttons and grants the achievements.
 */
#include "Result/Older/tMedleyResult.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Platform/Text/NumberFormat.h"
#include "Result/Frame/ResultWindow.h"
#include "Result/Sharing/tShare.h"
#include "Result/Unlock/tAchievementUnlock.h"

namespace olvex {

void tMedleyResult::Begin() {
  // Exactly three, which is the size that gives `ShowCourse` its three-jacket layout.
  std::array<SongDataFrameController::CourseSong, 3> songs;
  for (size_t i = 0; i < songs.size(); ++i) {
    songs[i] = {.songName = Played::MedleySongName[i], .eDiff = Played::MedleyDifficulty[i]};
  }
  screen.song.ShowCourse(Played::MedleyName, PlayModes::Medley, songs);
  // The last song's jacket becomes the background. The previous best is 0 because this screen does
  // not open the score it would be compared with. The call also settles the medal for the
  // achievements below.
  SetUp(songs.back().songName, 0);
  widgets_.fastTxt.SetText(NumberText(result.cTiming.Fast, ResultWindow::FORMAT_TIMING));
  widgets_.lateTxt.SetText(NumberText(result.cTiming.Late, ResultWindow::FORMAT_TIMING));
  // With nothing being saved, the spinner goes and the buttons come without a delay.
  screen.loadingObj.SetActive(false);
  screen.resultAnim.SetTrigger("ButtonIn");

  GrantAchievements(Played::MedleyName, "Medley", result, clearStatus, Played::MedleyName);
  if (result.isClear && EventToGameDatas::RewardName != "n") {
    Log::Debug("{}を解禁しようとするよ", EventToGameDatas::RewardName);
  }
}

std::string tMedleyResult::ShareText() const { return tShare::MedleyText(); }

// The course's name decides the way back: one that contains "PELMORA" returns to that scene, the
// others to the medley select.
void tMedleyResult::MedleySelectBack() const {
  tBGMPlayer::Instance().MusicStop();
  widgets_.sceneChangeCamera.SceneChange(Contains(Played::MedleyName, "PELMORA") ? SceneName::Pelmora
                                                                                 : SceneName::MedleySelect);
}

}  // namespace olvex
