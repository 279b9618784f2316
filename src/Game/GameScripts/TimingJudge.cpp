/*
 * Judges the notes of a play, which wait in four rings per lane, one per kind, with only the head
 * of a ring up for judgement. A note leaves its ring through a touch, through auto play or, once
 * its time has passed, through the sweep in Update. A caught long note moves into the lane's
 * `held` slot, where Update follows its finger until the note completes or is missed. Outcomes go
 * on to the shared scoring calls, so a note must be popped before it is recorded.
 */
#include "Game/GameScripts/TimingJudge.h"

#include <utility>

#include "Common/System/TimingOffset.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/InputManager.h"
#include "Game/GameScripts/PlayMode.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Game/GameScripts/tMusicPlayerGame.h"

namespace olvex {
namespace {

constexpr float kSparkInterval = 0.05f;

TimingJudge::LaneNotes EmptyLane() {
  const std::size_t capacity = HasExtraRule("LNMl") ? 200 : 100;
  return {NoteRing<NoteMove>(capacity), NoteRing<LongMove>(capacity), NoteRing<NoteMove>(capacity),
          NoteRing<NoteMove>(capacity)};
}

}  // namespace

// LbJudge mode forces `pJudge_` on and subtraction scoring off, whatever the settings say. Both
// read `lbJudge_`, so it must be initialised before them.
TimingJudge::TimingJudge(Refs refs)
    : refs_(refs),
      lanes_(LANEMAX, EmptyLane()),
      priset_(ySaveData::LoadJudgeDelayValue() / kOffsetUnitsPerSecond),
      flDisplayJudge_(ySaveData::LoadFastLateJudge()),
      lbJudge_(IsPlayMode(PlayModes::LbJudge)),
      pJudge_(lbJudge_ || ySaveData::LoadSetting()),
      subtractionScore_(!lbJudge_ && ySaveData::LoadScore()) {
  updateOrder = UpdateOrder::kJudge;
  SetUpGauge();
}

float TimingJudge::JudgeTime() const { return tMusicPlayerGame::playTime + priset_; }

// Positive means late: at play time 10.05 a note due at 10.00 gives 0.05, plus the player's own
// offset.
float TimingJudge::OffsetFrom(float time) const { return tMusicPlayerGame::playTime - time + priset_; }

void TimingJudge::NoteJudge(int lane, float effPos) {
  auto& taps = lanes_[lane].taps;
  const auto judge = taps.Head() ? JudgeOffset(OffsetFrom(taps.Head()->time), lbJudge_) : std::nullopt;
  // No grade means that the head is out of reach of this touch, so it stays for a later one. A
  // Miss, by contrast, uses the tap up.
  if (!judge) return;
  const auto note = taps.Pop();
  if (judge == Judge::Miss) {
    note.visual->FastMiss();
    RecordMiss();
  } else {
    note.visual->Hide();
    RecordTouch(*judge, lane, note.time, effPos);
  }
}

void TimingJudge::LongJudge(int lane, int fingID, float effPos) {
  LaneNotes& notes = lanes_[lane];
  const auto judge = notes.longs.Head() ? JudgeOffset(OffsetFrom(notes.longs.Head()->time), lbJudge_) : std::nullopt;
  // Unlike a tap, a long note touched at Miss range stays in its ring and can still be caught by a
  // later touch.
  if (!judge || judge == Judge::Miss) return;
  const auto note = notes.longs.Pop();
  // A lane holds one long note, so the old one is completed before the new one takes the slot. A
  // weak start of the new note does not lower the old one's end: anything but LimitBreakJust
  // counts as PerfectJust.
  if (notes.held) {
    CompleteLong(lane, judge == Judge::LimitBreakJust ? *judge : Judge::PerfectJust, gauge_ ? gauge_->justGauge : 0);
  }
  note.visual->Catch();
  notes.held = {note.visual, note.visual->EndTime(), fingID};
  RecordTouch(*judge, lane, note.time, effPos);
}

void TimingJudge::HoldJudge(int lane, float effPos) {
  auto& holds = lanes_[lane].holds;
  // Contact within okTim on either side is enough, and it earns the best grade however far off it
  // was.
  if (!holds.Head() || !IsWithin(OffsetFrom(holds.Head()->time), okTim)) return;
  holds.Pop().visual->holdJudge = true;
  refs_.effectPool.LongEffectGenerate(effPos);
  Production(BestJudge(), lane, std::nullopt);
}

void TimingJudge::DamageJudge(int lane) {
  auto& damages = lanes_[lane].damages;
  if (!damages.Head() || !IsWithin(OffsetFrom(damages.Head()->time), lbjustTim)) return;
  damages.Pop().visual->Hide();
  refs_.lanes.Lane(lane).Beam().StartEffect(KeyBeam::kDamage);
  refs_.hud.ShowMark(TimingMark::Damage);
  RecordMiss();
}

void TimingJudge::Update() {
  // Runs before the sweep, so that auto play reaches due notes before they can count as lost.
  if (SelectToGameDatas::Auto) {
    for (int lane = 0; lane < LANEMAX; ++lane) AutoPlay(lane);
  }
  // The exchange is reached only when life is below 1 and marks the gauge as out, so onGameOver
  // fires once.
  if (gauge_ && GetHp() < 1 && !std::exchange(gaugeOut_, true) && onGameOver) onGameOver();
  for (int lane = 0; lane < LANEMAX; ++lane) SweepMisses(lane);

  effectTimer_ += Time::Delta();
  // One timer serves all lanes, so their sparks fall in the same frame. With frames of 0.02
  // seconds it fires on the third, at 0.06, and starts again from 0.
  effectTrigger_ = effectTimer_ >= kSparkInterval;
  if (effectTrigger_) effectTimer_ = 0;
  // A finger that held long notes in several lanes lets go of them one frame at a time, so those after the first
  // still have their grace or their time off the lane.
  for (int lane = 0; lane < LANEMAX; ++lane) {
    if (lanes_[lane].held && FollowLong(lane)) break;
  }
}

void TimingJudge::AutoPlay(int lane) {
  const auto isDue = [&](const auto& ring) { return ring.Head() && JudgeTime() > ring.Head()->time; };
  const float x = refs_.lanes.Lane(lane).X();
  if (isDue(lanes_[lane].taps)) NoteJudge(lane, x);
  if (isDue(lanes_[lane].longs)) LongJudge(lane, 0, x);
  if (isDue(lanes_[lane].holds)) HoldJudge(lane, x);
}

void TimingJudge::SweepMisses(int lane) {
  LaneNotes& notes = lanes_[lane];
  const auto isLost = [&](const auto& ring) { return ring.Head() && HasPassed(ring.Head()->time, JudgeTime()); };
  if (isLost(notes.taps)) {
    notes.taps.Pop();
    RecordMiss();
  }
  if (isLost(notes.longs)) {
    notes.longs.Pop().visual->Delete();
    // Its start and its end.
    RecordMiss();
    RecordMiss();
  }
  if (isLost(notes.holds)) {
    notes.holds.Pop();
    RecordMiss();
  }
  // A damage note that stays untouched until lbjustTim after its time was dodged, which counts as
  // PerfectJust.
  if (notes.damages.Head() && notes.damages.Head()->time <= JudgeTime() - lbjustTim) {
    notes.damages.Pop();
    Production(Judge::PerfectJust, lane, refs_.lanes.Lane(lane).X());
  }
}

// Returns whether the finger was lifted in this frame, whatever became of the note; Update stops
// at the first such lane.
bool TimingJudge::FollowLong(int lane) {
  HeldLong& held = *lanes_[lane].held;
  const bool isAuto = SelectToGameDatas::Auto;
  const bool hasLifted = inputManager->LongEnded(held.fingID);
  // A lifted finger is still listed in this frame and may lie on the lane, so it is ruled out
  // before its position is asked for.
  const auto fingerX = hasLifted ? std::nullopt : inputManager->LongCheck(lane, held.fingID);
  if (effectTrigger_ && (isAuto || fingerX)) {
    refs_.effectPool.LongEffectGenerate(fingerX.value_or(refs_.lanes.Lane(lane).NoteX()));
  }

  held.outTimer = fingerX ? 0 : held.outTimer + Time::Delta();
  // With a finger on the lane the note completes at endTim; without one, already longGraceTim
  // before it, which forgives an early release. This test comes before the miss for that reason.
  // Both outcomes reset the slot, so `held` must not be read after them.
  if (JudgeTime() >= held.endTim - (fingerX ? 0 : longGraceTim)) {
    CompleteLong(lane, BestJudge(), gauge_ ? gauge_->pjustGauge : 0);
  } else if (!isAuto && (hasLifted || held.outTimer >= longOutTime)) {
    LongMiss(lane);
  }
  return hasLifted;
}

void TimingJudge::CompleteLong(int lane, Judge judge, int gaugeBonus) {
  lanes_[lane].held.reset();
  Production(judge, lane, std::nullopt);
  // The bonus comes on top of whatever Production does for the grade.
  ChangeGauge(gaugeBonus);
}

// Records one miss, for the end, since the start was graded when the note was caught. The visual
// is reached through the slot, so it is deleted before the reset.
void TimingJudge::LongMiss(int lane) {
  lanes_[lane].held->visual->Delete();
  lanes_[lane].held.reset();
  RecordMiss();
}

}  // namespace olvex
