/*
 * Moves and dresses one pooled note. Generate prepares it for its anomaly and activates it; Update
 * then sets its height from the clock, applies the anomaly's effect for the frame and starts its
 * removal below kGone. Two flags replace the fall with a fade downwards or upwards, which ends by
 * hiding the note.
 */
#include "Eight/Play/EightNoteMove.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Eight/Play/EightField.h"
#include "Eight/Play/EightGameManager.h"
#include "Game/GameScripts/UpdateOrder.h"

namespace olvex {
namespace {

constexpr float kWindOffset = 2.5f;
// Heights above the judge line.
constexpr float kWindBegins = 3.32f;
constexpr float kAppears = 2.32f;
// Below the line, so a returning note turns only after it has crossed.
constexpr float kTurnsBack = -0.5f;
constexpr float kGone = -1.7f;

float WidthUnder(int ihen) {
  switch (ihen) {
    case Ihen::HugeNotes:
      return 3.0f;
    case Ihen::WideNotes:
      return 2.4f;
    case Ihen::TinyNotes:
      return 1.2f;
    case Ihen::NarrowNotes:
      return 2.2f;
    default:
      return EightField::kLaneWidth;
  }
}

/// How far through its cycle, from 0 to 1, something is that repeats `hertz` times a second.
float Cycle(double hertz) { return static_cast<float>(std::fmod(hertz * Time::Now(), 1.0)); }

// Runs round the colour wheel: 0 gives red, a third gives green and two thirds give blue.
Color Hue(float hue, float alpha) {
  const auto ramp = [&](float peak) { return std::clamp(2 - std::abs(6 * hue - peak), 0.0f, 1.0f); };
  return {1 - ramp(3), ramp(2), ramp(4), alpha};
}

}  // namespace

EightNoteMove::EightNoteMove() { updateOrder = UpdateOrder::kNotes; }

void EightNoteMove::Generate(float time, int ihen) {
  time_ = time;
  ihen_ = ihen;
  // A reused note may still carry the flags of its last fall.
  isDeleting_ = isBackDeleteing_ = false;
  sprite = normalNote_;
  if (ihen == Ihen::RainbowNotes) sprite = whiteNote_;
  if (ihen == Ihen::RetroNotes) sprite = retoroNote_;
  if (ihen == Ihen::StaringNotes) sprite = ihenNote_;
  color = kWhite.WithAlpha(ihen == Ihen::SuddenNotes ? 0 : 1);
  object().rect.w = WidthUnder(ihen);
  object().rotation.z = 0;
  object().position.x = ihen == Ihen::ShiftedNotes ? 0.05f : 0;
  // Placed before it is activated, so it does not appear where it last stood.
  Move();
  object().SetActive(true);
}

void EightNoteMove::Update() {
  Move();
  // Includes the lane's own height, which some anomalies raise.
  const float height = object().position.y + object().Parent()->position.y;
  ShowIhen(height);
  if (height <= kGone) isDeleting_ = true;
}

void EightNoteMove::Move() {
  // Tested first, so a note already fading downwards ignores FlyBack.
  if (isDeleting_) return Fade(-2, 3);
  if (isBackDeleteing_) return Fade(2 * EightGameManager::noteSpeed, 1);
  // Worked out afresh from the clock, so frame times add up no error. At speed 5, a note due in
  // 0.4 seconds is 2 above the line.
  object().position.y = EightGameManager::noteSpeed * (time_ - EightMusicPlayer::playTime);
}

void EightNoteMove::Fade(float rise, float fade) {
  object().position.y += rise * Time::Delta();
  color.a -= fade * Time::Delta();
  if (color.a < 0) Hide();
}

void EightNoteMove::ShowIhen(float height) {
  switch (ihen_) {
    case Ihen::RainbowNotes:
      color = Hue(Cycle(2), color.a);
      break;
    case Ihen::ShakingNotes:
      object().position.x = 0.1f * std::sin(2 * std::numbers::pi_v<float> * Cycle(20)) / EightField::kSqueeze;
      break;
    case Ihen::SpinningNotes:
      object().rotation.z += 2000 * Time::Delta();
      break;
    case Ihen::ReturningNotes:
      if (height <= kTurnsBack) FlyBack();
      break;
    case Ihen::Crosswind:
      // Stays at the full offset down to height 3.32, then drifts sideways as it falls.
      object().position.x = kWindOffset - 0.5f * std::max(kWindBegins - height, 0.0f) / EightField::kSqueeze;
      break;
    case Ihen::SuddenNotes:
      // Without the isDeleting_ test this gain of 3 a second would cancel Fade's loss of 3, and
      // the note would not vanish.
      if (height <= kAppears && !isDeleting_) color.a = std::min(color.a + 3 * Time::Delta(), 1.0f);
      break;
    default:
      break;
  }
}

}  // namespace olvex
