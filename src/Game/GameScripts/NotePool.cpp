/*
 * Takes hidden note objects from pools made for the play, shows them for spawned notes and passes
 * those that can be judged to TimingJudge. Each visual is made with the pool's shared field, whose
 * clock and speed Follow refreshes each frame.
 */
#include "Game/GameScripts/NotePool.h"

#include <algorithm>

#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/GameScripts/PlayMode.h"

namespace olvex {

template <class Visual>
VisualPool<Visual> NotePool::MakePool(const char* name, int size, float degrees) {
  return {object(), name, size, [this, degrees](Object& note) -> Visual& {
            note.rotation.z = degrees;
            return note.Add<Visual>(field_);
          }};
}

// Extra rules in the chart enlarge single pools. Damage notes and dummy holds share one, so both
// count against its 70 or 200 objects.
NotePool::NotePool(Refs refs)
    : refs_(refs),
      field_{refs.clickSounds},
      longs_(MakePool<LongMove>("Long ", HasExtraRule("Ll") ? 200 : 70)),
      dummyHolds_(MakePool<NoteMove>(HasExtraRule("Dmg") ? "Damage " : "DummyHold ", HasExtraRule("Dhl") ? 200 : 70)),
      holds_(MakePool<NoteMove>("Hold ", HasExtraRule("Hl") ? 400 : 300)),
      notes_(MakePool<NoteMove>("Note ", HasExtraRule("Nl") ? 400 : 200, HasExtraRule("rain") ? 80 : 0)),
      longBackLayer_(DrawOrder::kLongNote) {
  object().order = DrawOrder::kNote;
}

void NotePool::Follow(float clock, float noteSpeed) {
  field_.clock = clock;
  field_.speed = noteSpeed;
}

NoteMove& NotePool::Show(VisualPool<NoteMove>& pool, const PlannedNote& note) {
  NoteMove& visual = pool.TakeHidden();
  visual.Generate(note, refs_.lanes.Lane(note.lane));
  return visual;
}

void NotePool::Generate(const PlannedNote& note) {
  TimingJudge& judge = refs_.timingJudge;
  switch (note.kind) {
    case NoteKind::Tap:
      return judge.InsertNotes(note.lane, note.time, Show(notes_, note));
    case NoteKind::Hold:
      return judge.InsertHolds(note.lane, note.time, Show(holds_, note));
    case NoteKind::Damage:
      return judge.InsertDamages(note.lane, note.time, Show(dummyHolds_, note));
    case NoteKind::DummyHold:
      // Scenery only: the judge never hears of it, so it can be neither hit nor missed.
      Show(dummyHolds_, note);
      return;
    case NoteKind::Long: {
      LongMove& visual = longs_.TakeHidden();
      // Each long note gets an order one above the last, so that they do not share a layer. The
      // cap keeps them below the judge line, and once it is reached later notes share the top
      // order.
      visual.object().order = std::min(++longBackLayer_, DrawOrder::kJudgeLine - 1);
      visual.Generate(note, refs_.lanes.Lane(note.lane));
      return judge.InsertLongs(note.lane, note.time, visual);
    }
  }
}

}  // namespace olvex
