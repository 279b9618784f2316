/*
 * Spawns calibration notes ahead of the title music and registers each with the timing judge. An
 * update first writes the music time and speed into field_, which the pooled notes were built
 * with, then makes the taps that have come within reach.
 */
#include "Game/LaneSetting/tLaneSettingOffsetPreview.h"

#include <algorithm>

#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/GameScripts/Field/Stage.h"
#include "Game/GameScripts/UpdateOrder.h"

namespace olvex {
namespace {

// The first tap is at 80 * 0.0882353, about 7.06 s into the music.
constexpr int kFirstTap = 80;
constexpr int kTapSpacing = 8;

}  // namespace

tLaneSettingOffsetPreview::tLaneSettingOffsetPreview(Refs refs)
    : refs_(refs),
      field_{refs.clickSounds},
      notes_(object(), "Note ", NOTEMAX, [this](Object& note) -> NoteMove& { return note.Add<NoteMove>(field_); }),
      nextNote_(kFirstTap) {
  updateOrder = UpdateOrder::kSpawner;
  object().order = DrawOrder::kNote;
}

void tLaneSettingOffsetPreview::Update() {
  constexpr float kShortestNotice = 0.5f;
  field_.clock = tBGMPlayer::Instance().GetBgmTime();
  field_.speed = std::max(ySaveData::LoadNotesSpeed(), 1.0f);
  const float horizon = field_.clock + kShortestNotice + Stage::kTop / field_.speed;
  // Multiplying a whole count avoids the error that adding up a rounded step would gather.
  for (float time = 0; (time = static_cast<float>(nextNote_ * BGM_TAP_TIMING)) <= horizon; nextNote_ += kTapSpacing) {
    // Taps with too little notice are passed over: at clock 10, numbers 80 to 112 are skipped, and
    // 120, at 10.59 s, is the first that can be made.
    if (time < field_.clock + kShortestNotice) continue;
    NoteMove& visual = notes_.TakeHidden();
    visual.Generate({.time = time}, refs_.lane);
    refs_.timingJudge.InsertNotes(time, visual);
  }
}

}  // namespace olvex
