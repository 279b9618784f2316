/*
 * Grades taps against the oldest waiting note and shows how far off they were. InsertNotes fills
 * the queue; a note leaves it in Update, once its time has passed untouched, or in NoteJudge, when
 * a tap reaches it. Both add the judge delay to the music time, so they agree on what is late.
 */
#include "Game/LaneSetting/tLaneSettingTimingJudge.h"

#include <algorithm>
#include <numeric>

#include "Common/System/TimingOffset.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

float MusicTime() { return tBGMPlayer::Instance().GetBgmTime(); }

float JudgeDelay() { return ySaveData::LoadJudgeDelayValue() / kOffsetUnitsPerSecond; }

}  // namespace

tLaneSettingTimingJudge::tLaneSettingTimingJudge(Refs refs) : refs_(refs) { updateOrder = UpdateOrder::kJudge; }

void tLaneSettingTimingJudge::Update() {
  if (notes_.Head() && HasPassed(notes_.Head()->time, MusicTime() + JudgeDelay())) notes_.Pop();
}

void tLaneSettingTimingJudge::NoteJudge(float effPos) {
  if (!notes_.Head()) return;
  const float offset = MusicTime() - notes_.Head()->time + JudgeDelay();
  const auto judge = JudgeOffset(offset);
  // A tap out of reach leaves the note waiting.
  if (!judge) return;
  const auto note = notes_.Pop();
  refs_.hud.ShowJudge(*judge);
  // An offset of -0.115 s is past okTim but within missTim: the note is used up, and the average
  // isn't touched.
  if (judge == Judge::Miss) return note.visual->FastMiss();

  note.visual->Hide();
  ShowOffset(offset);
  refs_.keyBeam.StartEffect(*judge);
  refs_.effectPool.EffectGenerate(*judge, effPos);
  refs_.clickSounds.ClickPlay();
  // Clears the last hit's mark, since MarkOf may give none for this one.
  refs_.hud.HideMark();
  if (const auto mark = MarkOf(*judge, ySaveData::LoadFastLateJudge(), MusicTime(), note.time))
    refs_.hud.ShowMark(*mark);
}

void tLaneSettingTimingJudge::ShowOffset(float offset) {
  // Overwrites the oldest once ten are held. Unused slots are 0, so after 0.02 and 0.04 the sum of
  // 0.06 is divided by 2, not 10.
  offsetTiming_[offsetCount_++ % offsetTiming_.size()] = offset;
  const float average = std::accumulate(offsetTiming_.begin(), offsetTiming_.end(), 0.0f) /
                        static_cast<float>(std::min(offsetCount_, offsetTiming_.size()));
  // Negated because a late tap needs a smaller delay to be centred.
  refs_.offsetPreview1.SetText(NumberText(offset * -kOffsetUnitsPerSecond, "0.00"));
  refs_.offsetPreview10.SetText(NumberText(average * -kOffsetUnitsPerSecond, "0.00"));
}

}  // namespace olvex
