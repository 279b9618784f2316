/*
 * Makes all notes up front and hands them out in a circle. TapGenerate hangs the next one on its
 * lane, starts its fall and queues it with the judge, while Rewind only moves the pictures.
 */
#include "Eight/Play/EightNotePool.h"

#include "Common/System/tLaneSettingPlayerPrefs.h"
#include "Game/GameScripts/Field/DrawOrder.h"

namespace olvex {

EightNotePool::EightNotePool(Refs refs) : refs_(refs) {
  const float height = 0.6f * (0.5f + 0.1f * static_cast<float>(tLaneSettingPlayerPrefs::LoadNoteHeight()));
  // Any lane may come to hold all the notes, so room is reserved before play.
  for (Object* lane : refs.noteLane) lane->ReserveChildren(lane->Children().size() + NOTEMAX);
  for (int index = 0; index < NOTEMAX; ++index) {
    Object& note = object().AddChild(fmt::format("Note {}", index), Vec3(0), {0, height});
    note.order = DrawOrder::kNote;
    note.SetActive(false);
    noteMove_[index] = &note.Add<EightNoteMove>();
  }
}

void EightNotePool::TapGenerate(int lane, float timing, bool isPhaseA, int ihen) {
  EightNoteMove& note = *noteMove_[nextGeneNote_];
  nextGeneNote_ = (nextGeneNote_ + 1) % NOTEMAX;
  note.object().SetParent(*refs_.noteLane[lane]);
  note.Generate(timing, ihen);
  refs_.timingJudge.InsertNotes(lane, timing, note, isPhaseA);
}

void EightNotePool::Rewind() {
  // After note 119 the next is note 0; after note 59 it is still note 60.
  if (nextGeneNote_ >= NOTEMAX / 2) nextGeneNote_ = 0;
  for (EightNoteMove* note : noteMove_) note->FlyBack();
}

}  // namespace olvex
