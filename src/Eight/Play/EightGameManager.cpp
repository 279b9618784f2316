/*
 * Drives a play of Eight from the music clock. Each frame PhaseUpdate closes the call when the
 * gauge runs out and moves to the next phase, then NoteGenerate spawns the notes due, tagged with
 * nextIhen. A call thus has its verdict and the next anomaly chosen before the phase itself
 * changes. The rewind button swaps the anomaly early and sends clock, judge and notes back
 * together. Both endings pass through MoveNextScene, guarded by isEnding_.
 */
#include "Eight/Play/EightGameManager.h"

#include <algorithm>
#include <array>

#include "Common/InfoData/Grobal.h"
#include "Common/System/DisplayModes.h"
#include "Common/System/SceneName.h"
#include "Eight/Result/EightResultController.h"
#include "Game/GameScripts/UpdateOrder.h"

namespace olvex {
namespace {

/// Formats without allocating.
template <class... Args>
std::string_view FormatInto(std::span<char> buffer, fmt::format_string<Args...> format, Args&&... args) {
  // Text beyond the buffer is cut off. The view points into the buffer, so it must not outlive it.
  return {buffer.data(), fmt::format_to_n(buffer.data(), buffer.size(), format, std::forward<Args>(args)...).out};
}

}  // namespace

// The charts, the draw and TOTALPHASE all read the static gameLevel here, so it must be set before
// construction.
EightGameManager::EightGameManager(Refs refs)
    : refs_(refs),
      eightInfoManager_(Grobal::Instance().cEightInfoMgr),
      charts_(gameLevel),
      draw_(eightInfoManager_, GameLevelOf(gameLevel)) {
  updateOrder = UpdateOrder::kSpawner;
  InitializeIhen();
}

void EightGameManager::Start() {
  LightModeChange::ApplyFrameRate();
  refs_.musicPlayerGame.MusicPlay();
  StartTask(ShowReady());
}

Task<> EightGameManager::ShowReady() {
  co_await Delay(0.8);
  refs_.ready.Begin();
  co_await Delay(1);
  refs_.ready.Delete();
}

void EightGameManager::Update() {
  // The verdict comes first: a rewind can land where the notes are due, and they must carry the new anomaly.
  PhaseUpdate();
  NoteGenerate();
  refs_.retryBlock.SetActive(!CanRewind());
  ShowDebugLine();
  ShowInfoText();
}

void EightGameManager::NoteGenerate() {
  constexpr float backT = EightNotePool::NOTEGENEPOS / noteSpeed;
  // Notes are spawned early by their travel time: a distance of 12 at speed 6 would mean 2
  // seconds. At most one phase is spawned per frame.
  if (isClear_ || EightMusicPlayer::playTime < nextInsTiming_ - backT) return;
  const float insertion = nextInsTiming_;
  Log::Debug("{}Be", insertion);
  nextInsTiming_ += PhaseTiming::interval;
  for (const tNoteInfo& note : charts_.Draw(nextIhen)) {
    for (int lane = 0; lane < kEightLanes; ++lane) {
      // A tapStr of "02" puts a note in lanes 0 and 2.
      if (note.tapStr.find(static_cast<char>('0' + lane)) == std::string::npos) continue;
      refs_.notePool.TapGenerate(lane, insertion + note.timingSec, !isPhaseA, nextIhen);
    }
  }
}

void EightGameManager::PhaseUpdate() {
  PhaseTiming::Moment now = PhaseTiming::At(EightMusicPlayer::playTime, ihen);
  // A closed call stays closed, though the anomaly that follows a rewind may have a longer gauge.
  if (situlation_ == PhaseSituation::Out && now.phase == closedPhase_) now.gauge = 1;
  phaseTime_ = now.IsOut() ? 1 : 1 - now.gauge;

  // Out lasts until the gauge is in play again, so CloseCall runs once per phase and not on each
  // frame of the gap.
  if (situlation_ == PhaseSituation::Out) {
    if (now.IsIn()) situlation_ = PhaseSituation::In;
  } else if (now.IsOut()) {
    CloseCall(now.phase);
  }
  if (ihen != Ihen::FrozenGauge) refs_.phaseGauge.fillAmount = now.gauge;
  // A rewind has already moved nextIhen into ihen; changing phase while it is under way would swap
  // a second time.
  if (now.phase != phaseIndex_ && !isRewind_) ChangePhase(now.phase);
}

void EightGameManager::CloseCall(int phase) {
  situlation_ = PhaseSituation::Out;
  closedPhase_ = phase;
  if (!IsExtra()) {
    PhaseResultCheck();
    nextIhen = draw_.Next();
    return;
  }
  PhaseResultCheckExtra();
  // Extra follows a fixed sequence indexed by clearPhase_, read after the verdict. If the table
  // has no entry, nextIhen stays as it is.
  if (const EightInfo* info = eightInfoManager_.GetEightExtraInfo(clearPhase_)) nextIhen = info->ihenId;
}

void EightGameManager::ChangePhase(int phase) {
  Log::Debug("フェーズ更新");
  backIhen_ = std::exchange(ihen, nextIhen);
  phaseIndex_ = phase;
  ShowPhaseCount();
  if (isClear_ && !isEnding_) Clear();
}

void EightGameManager::ShowPhaseCount() {
  std::array<char, 8> buffer;
  // The count is capped at the total, so the text is at most "15/15", which the eight characters
  // hold.
  refs_.phaseText.ChangeTxt(FormatInto(buffer, "{:02}/{}", std::min(clearPhase_, TOTALPHASE), TOTALPHASE));
}

// The line tells the answer, so it lives in the window that only an anomaly opens.
void EightGameManager::ShowDebugLine() {
  if (ihen != Ihen::DebugWindow) return;
  std::array<char, 48> buffer;
  refs_.eightDebug.SetText(
      FormatInto(buffer, "{} {} {}\n{} \n{:.4f}", backIhen_, ihen, nextIhen, phaseIndex_, phaseTime_));
}

bool EightGameManager::CanRewind() const {
  // In Extra the button works only until the first phase has been judged.
  if (isRewind_ || isClear_ || isEnding_ || (IsExtra() && !cEightInfoResult_.empty())) return false;
  return situlation_ == PhaseSituation::In && refs_.musicPlayerGame.HasStarted();
}

void EightGameManager::Restart() {
  // A finger that came down in time may lift after the cover has closed.
  if (CanRewind()) RewindOneSecondBeforeCurrentPhaseStart();
}

// The new anomaly takes effect at once instead of at the phase change. The buffer flag is flipped
// before the judge is told of it, and the replay point is worked out from playTime before the
// music is moved.
void EightGameManager::RewindOneSecondBeforeCurrentPhaseStart() {
  Log::Debug("リワインドボタン");
  backIhen_ = std::exchange(ihen, nextIhen);
  isPhaseA = !isPhaseA;
  isRewind_ = true;
  refs_.clickSounds.RewindPlay();

  const PhaseTiming::Replay replay = PhaseTiming::ReplayOf(EightMusicPlayer::playTime);
  Log::Debug("{}Rwind", replay.music - PhaseTiming::kFirstNote);
  nextInsTiming_ = replay.insertion;
  refs_.timingJudge.Rewind(isPhaseA);
  refs_.notePool.Rewind();
  refs_.musicPlayerGame.MusicRestart(replay.music);
}

void EightGameManager::Clear() {
  // The phase life becomes the main life before the ending starts, because MoveNextScene reports
  // mainHp as the result.
  refs_.eightLifeBar.hpChangeMain(refs_.eightLifeBar.phaseHp());
  refs_.anomaryCompObj.SetActive(true);
  StartTask(MoveNextScene(true));
}

void EightGameManager::Death() {
  if (!isEnding_) StartTask(MoveNextScene(false));
}

// A win leaves after 1.5 seconds, a loss after 3, with the cover shown halfway. The result scene
// receives its data through static members, which must be filled before the scene changes.
Task<> EightGameManager::MoveNextScene(bool isGameClear) {
  isEnding_ = true;
  refs_.musicPlayerGame.isFadeOut = true;
  if (!isGameClear) {
    co_await Delay(1.5);
    refs_.gameoverCover.SetActive(true);
  }
  EightResultController::eightInfos = ResultRows();
  EightResultController::isClear = isGameClear;
  EightResultController::life = refs_.eightLifeBar.mainHp();
  co_await Delay(1.5);
  refs_.musicPlayerGame.MusicStop();
  refs_.fade.SceneChange(SceneName::EightResult);
}

}  // namespace olvex
