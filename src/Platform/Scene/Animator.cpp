/*
 * Keeps one track per defined state and lets at most one per layer play. Play poses at once, and
 * Update then moves each playing track on. The callbacks must not call Define, which could
 * reallocate the tracks during the loop.
 */
#include "Platform/Scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Object.h"

namespace olvex {

// Animators run after every other update, so that a trigger shows in the frame that fires it.
Animator::Animator() { updateOrder = 1'000'000; }

Animator& Animator::Define(State state) {
  tracks_.push_back({std::move(state)});
  return *this;
}

Animator& Animator::DefineBool(std::string name, std::string whenTrue, std::string whenFalse) {
  switches_.push_back({std::move(name), std::move(whenTrue), std::move(whenFalse)});
  return *this;
}

void Animator::SetBool(std::string_view name, bool value) {
  for (Switch& it : switches_) {
    // Only a change fires, so setting false on a new switch does nothing.
    if (it.name == name && std::exchange(it.value, value) != value) SetTrigger(value ? it.whenTrue : it.whenFalse);
  }
}

void Animator::Play(std::string_view name, float normalisedTime) {
  const auto chosen = std::find_if(tracks_.begin(), tracks_.end(), [&](auto& it) { return it.state.name == name; });
  if (chosen == tracks_.end()) throw std::logic_error(fmt::format("{} has no state \"{}\"", object().Path(), name));
  for (Track& track : tracks_) {
    // A state cut off here does not get its onEnd.
    if (track.state.layer == chosen->state.layer) track.playing = false;
  }
  chosen->playing = true;
  chosen->time = normalisedTime;
  if (chosen->state.pose) chosen->state.pose(normalisedTime);
}

void Animator::Update() {
  if (speed == 0) return;
  for (Track& track : tracks_) {
    if (!track.playing) continue;
    track.time += Time::Delta() * speed / track.state.seconds;
    // A looping time of 1.1 becomes 0.1 and so never ends; any other stops at exactly 1.
    track.time = track.state.loops ? std::fmod(track.time, 1.0f) : std::min(track.time, 1.0f);
    const bool ended = track.time >= 1;
    // Cleared before the callbacks, so that onEnd can play the same state again.
    track.playing = !ended;
    if (track.state.pose) track.state.pose(track.time);
    if (ended && track.state.onEnd) track.state.onEnd();
  }
}

}  // namespace olvex
