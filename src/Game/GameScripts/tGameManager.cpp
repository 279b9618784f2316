/*
 * Takes one song from its chart to the next scene. Start prepares the chart and then the music;
 * after that each Update spawns the notes that are due, applies glitches and looks for an end. A
 * play ends through an unplayable song, the end of the music, an empty gauge or StopPlay from
 * outside. `endTrigger_` keeps a second ending from being handled, and `isLeaving_` keeps the
 * delayed game over from changing the scene again.
 */
#include "Game/GameScripts/tGameManager.h"

#include <utility>

#include "Common/HandOff/ResultData.h"
#include "Common/InfoData/PlayerRecords.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/SongData/SongData.h"
#include "Common/System/DisplayModes.h"
#include "Common/System/SceneName.h"
#include "Game/GameScripts/PlayMode.h"
#include "Game/GameScripts/PlayOutcome.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Game/GameScripts/tButtonCounter.h"
#include "Platform/Window/Screen.h"

namespace olvex {

tGameManager::tGameManager(Refs refs) : refs_(refs) {
  // Runs after the clock and before the judge, so notes are spawned by this frame's time and are
  // in place when they are judged.
  updateOrder = UpdateOrder::kSpawner;
  refs.timingJudge.onGameOver = [this] { StartTask(GameOver()); };
}

void tGameManager::Start() {
  // This must come before SongPlay: its MusicReset clears the flag that lets the clock run, and
  // would halt a lead-in already begun.
  InitializeGame();
  SongPlay();
}

void tGameManager::OnDestroy() { Screen::KeepAwake(false); }

void tGameManager::InitializeGame() {
  constexpr float kWindowSeconds = 2;
  constexpr float kFirstWindow = -6;
  LightModeChange::ApplyFrameRate();
  Screen::KeepAwake(true);
  refs_.musicPlayerGame.MusicReset();
  refs_.autoCaption.SetActive(SelectToGameDatas::Auto && !PlayerRecords::Current().IsDisplaySongInfo());

  // `noteSpeed` is static, so a hand-off speed of zero or less keeps the value of the previous
  // play.
  if (SelectToGameDatas::NoteSpeed > 0) noteSpeed = SelectToGameDatas::NoteSpeed;
  window_ = SpawnWindow(noteSpeed, kWindowSeconds, kFirstWindow);
  const auto rows = tNoteInfo::GetNoteInfos(SongData::GetNoteInfo(SelectToGameDatas::SongDataName, PlayedChartName()));
  chart_ = ChartPlan(rows, HasExtraRule("Dmg"));
  // A chart without units to judge gives 0 here, which LeaveIfUnplayable takes as a reason to go
  // back.
  refs_.timingJudge.fcNotes = chart_.JudgeUnits();
}

void tGameManager::SongPlay() {
  using enum PlayModes;
  if (IsCourse()) {
    // The song count wraps at the course length, but `at` still throws if the list holds fewer
    // songs than that.
    refs_.musicPlayerGame.MusicPlayEvent(
        SelectToGameDatas::MedleySongID.at(SelectToGameDatas::SongCount % kMaxCourseSongs));
  } else if (IsPlayMode(Event, LbJudge, MultiPlay)) {
    refs_.musicPlayerGame.MusicPlayEvent(SelectToGameDatas::SongNumber());
  } else {
    refs_.musicPlayerGame.MusicPlay(SelectToGameDatas::SongID);
  }
}

void tGameManager::Update() {
  UpdateReadyCaption();
  NoteGenerate();
  ApplyGlitches(kGlitches);
  // After any ending this returns true, which keeps SongEnd from running again in the frames
  // before the scene changes.
  if (LeaveIfUnplayable()) return;
  if (refs_.musicPlayerGame.GetMusicPhase() == AudioPlayer::Status::PlayEnd) SongEnd();
}

// The caption appears at 0.8 seconds and goes at 1.8. Only one step is taken per call, so a very
// long frame still shows it before deleting it.
void tGameManager::UpdateReadyCaption() {
  timer_ += Time::Delta();
  if (phase_ == 0 && timer_ >= 0.8f && !endTrigger_) {
    refs_.ready.Begin();
    phase_ = 1;
  } else if (phase_ == 1 && timer_ >= 1.8f) {
    refs_.ready.Delete();
    phase_ = 2;
  }
}

void tGameManager::NoteGenerate() {
  refs_.notePool.Follow(tMusicPlayerGame::playTime, noteSpeed);
  window_.Advance(tMusicPlayerGame::playTime);
  // The loop stops at the first note beyond the horizon, so the chart's notes must be in order of
  // time. `nextNote_` only moves forward, and each note is generated once.
  while (nextNote_ < chart_.notes.size() && chart_.notes[nextNote_].time <= window_.Horizon()) {
    refs_.notePool.Generate(chart_.notes[nextNote_++]);
  }
}

void tGameManager::ApplyGlitches(const GlitchTable& table) {
  constexpr std::string_view kLetters = "rwxy";
  // The size is checked before the index is used. At most one glitch is applied per call, so
  // several due at once take effect over successive frames.
  if (glitchCount_ == chart_.glitches.size() || tMusicPlayerGame::playTime <= chart_.glitches[glitchCount_].timingSec)
    return;
  const std::string& letters = chart_.glitches[glitchCount_++].glitchStr;
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    // A letter's place in `kLetters` is its place in the table. When several are present the last
    // one wins: "ry" ends with `table[3]`.
    if (letters.find(kLetters[i]) != std::string::npos) Scene::Instance().MainCamera().glitch = table[i];
  }
  if (letters.find('z') != std::string::npos) refs_.stage.HideWalls();
}

bool tGameManager::LeaveIfUnplayable() {
  const bool isSilent = refs_.musicPlayerGame.GetMusicPhase() == AudioPlayer::Status::Error;
  if (!endTrigger_ && (isSilent || refs_.timingJudge.fcNotes == 0)) StartTask(ReportUnplayable());
  return endTrigger_;
}

Task<> tGameManager::ReportUnplayable() {
  // Stopping first sets `endTrigger_`, so Update does not open a second message while this one
  // waits.
  StopPlay();
  co_await MessageBox::Show(MsgId::Message_FFFF0000);
  refs_.fade.SceneChange(SelectSceneOfPlay());
}

void tGameManager::StopPlay() {
  endTrigger_ = true;
  isLeaving_ = true;
  refs_.musicPlayerGame.MusicStopEvent();
  // The last glitch would otherwise stay on the camera through the message or the fade.
  Scene::Instance().MainCamera().glitch = {};
}

void tGameManager::SongEnd() {
  const TimingJudge& judge = refs_.timingJudge;
  if (!SelectToGameDatas::Auto) PlayOutcome::StoreCounts(judge);
  // AdvanceCourse is called only in a course, and before the next scene is picked, because its
  // answer decides between another song and the result.
  MoveNextScene(IsCourse() && PlayOutcome::AdvanceCourse(judge, judge.GetHp()));
}

Task<> tGameManager::GameOver() {
  // Sets the flag and reads its old value in one step. If the play had already ended nothing
  // happens; otherwise the music's end can no longer trigger SongEnd during the three seconds
  // below.
  if (std::exchange(endTrigger_, true)) co_return;
  PlayOutcome::StoreCounts(refs_.timingJudge);
  ResultData::Clear = false;
  refs_.gameOverCover.SetActive(true);
  co_await Delay(3);
  // A player who quits during the delay has already started a scene change through StopPlay's
  // caller.
  if (!isLeaving_) MoveNextScene(false);
}

void tGameManager::MoveNextScene(bool courseGoesOn) {
  StopPlay();
  // An auto play loads the song selection at once, with no fade and no result handed over.
  if (SelectToGameDatas::Auto) return Scene::Load(SceneName::SongSelect);
  refs_.fade.SceneChange(courseGoesOn ? SceneName::Game : PlayOutcome::HandOverResult());
}

}  // namespace olvex
