/*
 * Plays numbered pictures in a loop, always holding the next one so that it can be decoded ahead.
 */
#include "Platform/Draw/VideoPlayer.h"

#include <fmt/format.h>

namespace olvex {

std::string VideoPlayer::FramePath(int frame) const { return fmt::format("{}/{:03}", clip_, frame); }

void VideoPlayer::Play(std::string clip) {
  clip_ = std::move(clip);
  // Counts from 1 without checking picture 0, so the count is at least 1 and the modulo below is
  // valid.
  for (frameCount_ = 1; Pictures::Exists(FramePath(frameCount_));) ++frameCount_;
  frame_ = 0;
  elapsed_ = 0;
  SetSprite(FramePath(0));
  upcoming_ = Pictures::Load(FramePath(1 % frameCount_));
}

void VideoPlayer::Update() {
  constexpr float kFrameSeconds = 1.0f / 12;
  elapsed_ += Time::Delta();
  if (frameCount_ < 2 || elapsed_ < kFrameSeconds) return;
  // Late frames are not caught up: 0.2 seconds advance one picture and leave about 0.033.
  elapsed_ = std::fmod(elapsed_, kFrameSeconds);
  frame_ = (frame_ + 1) % frameCount_;
  sprite = std::exchange(upcoming_, Pictures::Load(FramePath((frame_ + 1) % frameCount_)));
}

}  // namespace olvex
