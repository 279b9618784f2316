/*
 * Takes a note's height from the field's clock each frame instead of adding up steps, so uneven
 * frames cannot make it drift. Once below the judge line it either vanishes or starts to sink and
 * fade; `FastMiss` starts the same fade early.
 */
#include "Game/GameScripts/Field/NoteMove.h"

#include "Game/GameScripts/Field/Stage.h"
#include "Game/GameScripts/UpdateOrder.h"

namespace olvex {

NoteMove::NoteMove(const NoteField& field) : field_(field), image_(object().Add<Image>()) {
  updateOrder = UpdateOrder::kNotes;
}

void NoteMove::Generate(const PlannedNote& note, const LaneWide& lane) {
  note_ = note;
  lane_ = &lane;
  holdJudge = isDeleting_ = false;
  image_.color.a = 1;
  // The height comes before `FitToLane`, which decides by it whether the note is drawn.
  object().position.y = field_.HeightOf(note.time);
  FitToLane();
  object().SetActive(true);
}

void NoteMove::Update() {
  float& height = object().position.y;
  if (isDeleting_) {
    height -= 0.8f * Time::Delta();
    image_.color.a -= 3 * Time::Delta();
    // At 3 a second the fade takes a third of a second, in which the note sinks about 0.27.
    if (image_.color.a < 0) return Hide();
  } else {
    height = field_.HeightOf(note_.time);
  }
  FitToLane();
  if (height >= 0) return;

  isDeleting_ = true;
  // The click cannot repeat, because a judged hold is hidden right after it.
  if (holdJudge) field_.clickSounds.HoldClickPlay();
  if (holdJudge || note_.kind == NoteKind::Damage || note_.kind == NoteKind::DummyHold) Hide();
}

void NoteMove::FitToLane() {
  // Above the stage only the picture is off; the object stays active and goes on falling. The
  // lane's place and width are read anew each frame, so the note follows a moving lane.
  image_.enabled = object().position.y < Stage::kTop;
  if (!image_.enabled) return;
  const NoteLook& look = field_.look;
  object().position.x = lane_->NoteX();
  if (note_.kind == NoteKind::Damage) {
    image_.sprite = look.damage;
    object().rect = {0, 0, 1.3f * lane_->Width(), look.damageHeight};
  } else {
    image_.sprite = note_.kind == NoteKind::Tap ? look.tap : look.hold;
    object().rect = {0, 0, NoteLook::WidthIn(lane_->Width()), look.height};
  }
}

}  // namespace olvex
