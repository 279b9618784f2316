/*
 * Draws a long note from its start and end times. Each frame it cuts the span between the two
 * heights to what the stage can show, puts the head at the lower end and stretches the body over
 * the span. The note hides itself once its end has passed the lower limit or its fade is done.
 */
#include "Game/GameScripts/Field/LongMove.h"

#include <algorithm>

#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/GameScripts/Field/Stage.h"
#include "Game/GameScripts/UpdateOrder.h"

namespace olvex {

LongMove::LongMove(const NoteField& field)
    : field_(field),
      body_(object().AddChild("LongBody").Add<Image>()),
      head_(object().AddChild("LongStart").Add<Image>()) {
  updateOrder = UpdateOrder::kNotes;
  body_.color.a = 0.8f;
  head_.object().order = DrawOrder::kNote;
}

void LongMove::Generate(const PlannedNote& note, const LaneWide& lane) {
  note_ = note;
  lane_ = &lane;
  isCaught_ = isDeleting_ = false;
  object().alpha = 1;
  object().SetActive(true);
  // Poses the note at once, so that it does not appear where its last use left it.
  Update();
}

void LongMove::Update() {
  const float floor = isCaught_ ? 0 : Stage::kBottom;
  // With speed 10, clock 5 and a caught note from 4 to 6, the start at -10 is raised to 0 and the
  // end is at 10, so the body is 10 long and centred at 5.
  const float bottom = std::max(field_.HeightOf(note_.time), floor);
  const float top = std::min(field_.HeightOf(note_.endTime), Stage::kTop);
  if (isDeleting_) object().alpha -= 2.5f * Time::Delta();
  if (top < floor || object().alpha <= 0) return object().SetActive(false);

  // A note still above the stage has its bottom over its top. Only its pictures are switched off,
  // so that it keeps updating and can fall into view.
  body_.enabled = head_.enabled = bottom <= top;
  if (!body_.enabled) return;
  const float width = NoteLook::WidthIn(lane_->Width());
  object().position = {lane_->NoteX(), bottom, 0};
  head_.sprite = field_.look.longStart;
  head_.object().rect = {0, 0, width, field_.look.height};
  body_.sprite = field_.look.longBody;
  body_.object().rect = {0, 0, width, top - bottom};
  body_.object().position.y = (top - bottom) / 2;
}

}  // namespace olvex
