/*
 * Grades taps against queued notes and counts the ones let by. Each lane has two rings, one for
 * phase A and one for the other phase; InsertNotes fills them, and only the head of a ring is ever
 * judged. NoteJudge takes notes on a tap and Update takes those whose time has passed. Hit and
 * Miss then bring the combo, labels, effects and life up to date.
 */
#include "Eight/Play/EightTimingJudge.h"

#include "Common/System/TimingOffset.h"
#include "Common/System/ySaveData.h"
#include "Eight/Play/EightGameManager.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

EightTimingJudge::EightTimingJudge(Refs refs)
    : refs_(refs), priset_(ySaveData::LoadJudgeDelayValue() / kOffsetUnitsPerSecond) {
  updateOrder = UpdateOrder::kJudge;
  lanes_.fill({Ring(LANENOTEMAX), Ring(LANENOTEMAX)});
  refs_.flTxt.deleteTime = 0.5f;
  refs_.comboTxt.SetText("0");
}

void EightTimingJudge::InsertNotes(int lane, float tim, EightNoteMove& notemove, bool isPhaseA) {
  // Notes of one ring must arrive in order of time, since a later head would hold up an earlier
  // note.
  lanes_[lane][isPhaseA ? 0 : 1].Push(tim, notemove);
}

void EightTimingJudge::Rewind(bool isPhaseA) {
  for (Lane& lane : lanes_) {
    // Empties one phase's rings and leaves the other's; the notes' pictures are sent back by the
    // pool.
    for (Ring& ring = lane[isPhaseA ? 0 : 1]; ring.Head() != nullptr;) ring.Pop();
  }
}

float EightTimingJudge::JudgeTime() const { return EightMusicPlayer::playTime + priset_; }

const EightTimingJudge::Ring::Note* EightTimingJudge::NextNote(int lane) const {
  const auto& [a, b] = lanes_[lane];
  // Phase A's head comes first whatever the times, and the result is null when both rings are
  // empty.
  return a.Head() != nullptr ? a.Head() : b.Head();
}

void EightTimingJudge::NoteJudge(int lane) {
  for (Ring& ring : lanes_[lane]) {
    // Positive means late: a tap at 10.03 for a note at 10 gives 0.03. Without a grade the note
    // stays queued.
    const auto judge = ring.Head() != nullptr ? JudgeOffset(JudgeTime() - ring.Head()->time) : std::nullopt;
    if (!judge) continue;
    const Ring::Note note = ring.Pop();
    if (*judge == Judge::Miss) {
      note.visual->FastMiss();
      Miss();
    } else {
      Hit(*judge, lane, note);
    }
  }
}

void EightTimingJudge::Update() {
  for (Lane& lane : lanes_) {
    for (Ring& ring : lane) {
      // Takes at most one note per ring in an update; any others follow in later ones.
      if (ring.Head() == nullptr || !HasPassed(ring.Head()->time, JudgeTime())) continue;
      ring.Pop();
      Miss();
    }
  }
}

void EightTimingJudge::Hit(Judge judge, int lane, const Ring::Note& note) {
  note.visual->Hide();
  Production(judge, lane);
  const auto mark = MarkOf(judge, static_cast<int>(Judge::Just), EightMusicPlayer::playTime, note.time);
  if (mark) refs_.flTxt.ChangeTxt(*mark);
  refs_.clickSounds.ClickPlay();
  // Outside extra mode, a weak hit costs no life.
  if (!EightGameManager::IsExtra()) return;
  if (judge == Judge::Good) Damage(GOODDAMAGE);
  if (judge == Judge::Ok) Damage(OKDAMAGE);
}

void EightTimingJudge::Miss() {
  combo_ = 0;
  Show(Judge::Miss);
  Damage(MISSDAMAGE);
}

void EightTimingJudge::Production(Judge judge, int lane) {
  const int ihen = EightGameManager::ihen;
  // The count stands still on hits, but a miss still resets it.
  if (ihen != Ihen::FrozenCombo) ++combo_;
  if (ihen == Ihen::PaddedCombo) combo_ += Random::Range(0, 2);
  Show(judge);
  refs_.keyBeams[lane]->StartEffect(ihen == Ihen::RandomBeams ? Random::Range(0, 4) : static_cast<int>(judge));
  refs_.effectPool.EffectGenerate(judge, lane, ihen);
}

void EightTimingJudge::Show(Judge judge) {
  for (EightJudgeTxt* label : refs_.judgeTxt) label->ChangeTxt(judge);
  refs_.comboTxt.ChangeTxt(NumberText(combo_, "0"));
}

}  // namespace olvex
