/*
 * Taps notes by pressing a lane in one call of Act and lifting it in the next, with one call
 * expected before each frame.
 */
#include "drive/EightPlayer.h"

#include "Eight/Play/EightField.h"
#include "Platform/Input/Input.h"

namespace olvex::drive {
namespace {

void Queue(int lane, TouchPhase phase) {
  constexpr std::int64_t kFirstFinger = 2'000'000;
  Input::Instance().QueueTouch(kFirstFinger + lane, phase, EightField::TouchPoint(lane));
}

}  // namespace

EightPlayer::~EightPlayer() {
  for (int lane = 0; lane < kEightLanes; ++lane) Lift(lane);
}

void EightPlayer::Act(float frameSeconds) {
  // Reaching 1.5 frames ahead picks the frame nearest to the note. With 10 ms frames and the clock
  // at 100 ms, the coming frame is at 110 ms and takes notes up to 115 ms; later ones wait.
  const float due = judge_.JudgeTime() + 1.5f * frameSeconds - lateness_;
  for (int lane = 0; lane < kEightLanes; ++lane) {
    const auto* note = judge_.NextNote(lane);
    if (isDown_[lane]) {
      Lift(lane);
    } else if (note != nullptr && note->time <= due) {
      isDown_[lane] = true;
      Queue(lane, TouchPhase::Began);
    }
  }
}

void EightPlayer::Lift(int lane) {
  if (std::exchange(isDown_[lane], false)) Queue(lane, TouchPhase::Ended);
}

}  // namespace olvex::drive
