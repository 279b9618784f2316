/*
 * Turns queued touch events into a list of touches that changes once per frame. Queue only
 * collects; BeginFrame removes finished touches, resets the others and then applies what it can.
 * Touches and sources are parallel lists, so both must change together.
 */
#include "Platform/Input/Fingers.h"

#include <algorithm>

namespace olvex {

Fingers::Fingers() {
  queue_.reserve(256);
  touches_.reserve(2 * kMax);
  sources_.reserve(2 * kMax);
}

void Fingers::Queue(std::int64_t source, TouchPhase phase, Vec2 position, bool fromKey) {
  queue_.push_back({source, {.phase = phase, .position = position, .fromKey = fromKey}});
}

void Fingers::CancelAll() {
  queue_.clear();
  // A touch that is already over is removed before this event is applied, and the event is then
  // dropped as unknown.
  for (size_t i = 0; i < touches_.size(); ++i) Queue(sources_[i], TouchPhase::Canceled, touches_[i].position);
}

void Fingers::BeginFrame() {
  // Backwards, so that erasing does not shift entries still to be visited.
  for (size_t i = touches_.size(); i-- > 0;) {
    if (touches_[i].IsOver()) {
      touches_.erase(touches_.begin() + i);
      sources_.erase(sources_.begin() + i);
    } else {
      touches_[i].phase = TouchPhase::Stationary;
    }
  }

  // An event that has to wait holds back the later ones of its own finger, and no others.
  size_t waiting = 0;
  for (const Event event : queue_) {
    const auto sameFinger = [&](const Event& earlier) { return earlier.source == event.source; };
    // Waiting events are packed to the front in their order; the write position never passes the
    // event being read.
    if (std::any_of(queue_.begin(), queue_.begin() + waiting, sameFinger) || !Apply(event)) queue_[waiting++] = event;
  }
  queue_.resize(waiting);
}

bool Fingers::Apply(const Event& event) {
  const auto known = std::find(sources_.begin(), sources_.end(), event.source);
  if (known == sources_.end()) {
    const size_t down = std::count_if(touches_.begin(), touches_.end(), [](const Touch& it) { return !it.IsOver(); });
    // True means used up: a finger beyond the limit is ignored, and so are its later events until
    // it begins anew.
    if (event.touch.phase != TouchPhase::Began || down == kMax) return true;
    Touch touch = event.touch;
    touch.fingerId = FreeFingerId();
    touches_.push_back(touch);
    sources_.push_back(event.source);
    return true;
  }

  Touch& touch = touches_[known - sources_.begin()];
  // Each beginning and end stays visible for a whole frame: a tap queued at once begins in this
  // frame and ends in the next.
  if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;
  if (event.touch.IsOver()) {
    touch.phase = event.touch.phase;
  } else if (event.touch.position != touch.position) {
    touch.phase = TouchPhase::Moved;
  }
  touch.position = event.touch.position;
  return true;
}

int Fingers::FreeFingerId() const {
  // Takes the lowest free number: with 0 and 2 in use it is 1.
  int id = 0;
  while (std::any_of(touches_.begin(), touches_.end(), [&](const Touch& it) { return it.fingerId == id; })) ++id;
  return id;
}

}  // namespace olvex
