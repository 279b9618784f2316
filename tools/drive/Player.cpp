/*
 * Plays a running chart by queueing touches for the frame to come. Act first moves its own copy of
 * the lanes and sets due_, since all later steps measure against those two. Fingers already down
 * are then moved or lifted, new ones go down on due tap and long notes, and one lasting touch is
 * dragged over the hold notes. SafestPlace picks the spot for each of these touches, so that lanes
 * which overlap are disturbed as little as possible.
 */
#include "drive/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/System/ySaveData.h"
#include "Platform/Input/Input.h"

namespace olvex::drive {
namespace {

// A finger that comes down on a lane takes its next tap too, so hold notes are swept by one that never lifts.
constexpr std::int64_t kSweeper = 1'000'000;
constexpr Vec2 kOffTheLanes{kCanvas.w - 2, 2};

void Queue(std::int64_t source, TouchPhase phase, Vec2 point) { Input::Instance().QueueTouch(source, phase, point); }

}  // namespace

Player::Player(const tGameManager& game, float lateness)
    : judge_(game.Parts().timingJudge),
      motion_(game.Parts().lanes.Motion()),
      lateness_(lateness),
      stageWidth_(ySaveData::LoadStageWidth()),
      nextSource_(kSweeper + 1) {
  // The lowest float makes the first note of a lane count as later than the last one struck, even
  // if its time is negative.
  lastTap_.fill(std::numeric_limits<float>::lowest());
  lastLong_ = lastTap_;
  // The sweeper goes down once here, so SweepHolds need only ever move it.
  Queue(kSweeper, TouchPhase::Began, kOffTheLanes);
}

Player::~Player() {
  Queue(kSweeper, TouchPhase::Canceled, kOffTheLanes);
  for (const Finger& finger : fingers_) Queue(finger.source, TouchPhase::Canceled, finger.point);
}

void Player::Act(float frameSeconds) {
  motion_.MoveTo(tMusicPlayerGame::playTime + frameSeconds);
  // With the judge at 10.00, frames of 0.02 and no lateness this gives 10.03: a note at 10.025 is
  // struck now, one at 10.035 waits. Lateness is taken off, so each note falls due that much
  // later.
  due_ = judge_.JudgeTime() + 1.5f * frameSeconds - lateness_;
  FollowFingers();
  StrikeDueNotes();
  SweepHolds();
}

void Player::FollowFingers() {
  for (Finger& finger : fingers_) {
    finger.point = OnScreen(SafestPlace(finger.lane));
    Queue(finger.source, finger.until <= due_ ? TouchPhase::Ended : TouchPhase::Moved, finger.point);
  }
  // This must be the same test that chose Ended above, or a lifted finger would be moved again, or
  // one still down forgotten.
  std::erase_if(fingers_, [&](const Finger& finger) { return finger.until <= due_; });
}

void Player::StrikeDueNotes() {
  struckPlaces_.clear();
  // A struck note can still head its queue in the next frame. Asking for a later time than the
  // last one struck keeps a second finger off it.
  const auto isDue = [&](const auto* note, float last) { return note && note->time <= due_ && note->time > last; };
  for (int lane = 0; lane < LANEMAX; ++lane) {
    const auto* start = judge_.Pending(lane).longs.Head();
    // The time is noted only if Strike put a finger down, so a refused note is tried again in the
    // next frame. A long note is held to its end, while a tap ends at due_ and is lifted by the
    // next FollowFingers.
    if (isDue(start, lastLong_[lane]) && Strike(lane, start->visual->EndTime())) lastLong_[lane] = start->time;
    const auto* tap = judge_.Pending(lane).taps.Head();
    if (isDue(tap, lastTap_[lane]) && Strike(lane, due_)) lastTap_[lane] = tap->time;
  }
}

// A lane that another of this frame's touches covers waits a frame, since that touch may take its note.
bool Player::Strike(int lane, float until) {
  if (std::ranges::any_of(struckPlaces_, [&](float x) { return Covers(x, lane); })) return false;
  struckPlaces_.push_back(SafestPlace(lane));
  fingers_.push_back({nextSource_++, lane, until, OnScreen(struckPlaces_.back())});
  Queue(fingers_.back().source, TouchPhase::Began, fingers_.back().point);
  return true;
}

void Player::SweepHolds() {
  Vec2 point = kOffTheLanes;
  float oldest = due_;
  for (int lane = 0; lane < LANEMAX; ++lane) {
    const auto* hold = judge_.Pending(lane).holds.Head();
    // Starting from due_ leaves out holds still to come, and each match lowers the bar, so the
    // oldest due hold wins. With none due the sweeper goes back off the lanes.
    if (hold == nullptr || hold->time > oldest) continue;
    oldest = hold->time;
    point = OnScreen(SafestPlace(lane));
  }
  Queue(kSweeper, TouchPhase::Moved, point);
}

bool Player::Covers(float x, int lane) const {
  return std::abs(x - motion_.lanePos[lane]) <= TapTargetWidth(motion_.laneWide[lane], stageWidth_) / 2;
}

// The spot on the lane, nearest its middle, that least disturbs the lanes which overlap it.
float Player::SafestPlace(int lane) const {
  constexpr float kSoon = 0.15f;
  const auto risk = [&](float x) {
    int total = 0;
    for (int other = 0; other < LANEMAX; ++other) {
      if (other == lane || !Covers(x, other)) continue;
      const auto isNear = [&](const auto& ring) { return ring.Head() && ring.Head()->time < due_ + kSoon; };
      const auto& notes = judge_.Pending(other);
      // One damage note nearby weighs 100 and a tap or long note 1, so a spot over two lanes with
      // taps (2) is preferred to one over a single damage lane (100).
      total += (isNear(notes.damages) ? 100 : 0) + (isNear(notes.taps) || isNear(notes.longs) ? 1 : 0);
    }
    return total;
  };
  const float middle = motion_.lanePos[lane];
  const float reach = TapTargetWidth(motion_.laneWide[lane], stageWidth_) / 2;
  // The first of equal risks wins, so the order of the shares is the order of preference. For a
  // middle of 2 and a reach of 1 the spots tried are 2, 1.6, 2.4, 1.2 and 2.8, which are all still
  // on the lane.
  return middle + reach * std::ranges::min({0.0f, -0.4f, 0.4f, -0.8f, 0.8f}, {},
                                           [&](float share) { return risk(middle + reach * share); });
}

Vec2 Player::OnScreen(float x) { return Scene::Instance().MainCamera().WorldToScreenPoint({x, 0, 0}); }

}  // namespace olvex::drive
