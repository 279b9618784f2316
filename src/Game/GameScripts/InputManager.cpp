/*
 * Turns each finger on the lanes into calls on TimingJudge, once a frame. A new touch is matched
 * to the earliest waiting note under it, and a finger in any phase is also tested against hold and
 * damage notes. The judge asks back through LongCheck and LongEnded about the finger that holds a
 * long note. At the end of the frame the visible lanes' screen positions go to Input as key
 * targets.
 */
#include "Game/GameScripts/InputManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/System/ySaveData.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Game/GameScripts/tMusicPlayerGame.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Scene.h"

namespace olvex {
namespace {

// Stands for an empty ring: it compares later than any note and lies infinitely far from the play
// time.
constexpr float kNever = std::numeric_limits<float>::infinity();

float HeadTime(const auto& ring) { return ring.Head() ? ring.Head()->time : kNever; }

const Touch* FindFinger(int fingID) {
  const auto touches = Input::Touches();
  const auto touch = std::ranges::find(touches, fingID, &Touch::fingerId);
  return touch == touches.end() ? nullptr : &*touch;
}

}  // namespace

InputManager::InputManager(Refs refs) : refs_(refs), flashesTouches_(ySaveData::LoadKeyBeam()) {
  updateOrder = UpdateOrder::kTouches;
  // The judge needs this pointer before its first held long note, because it asks about the finger
  // every frame.
  refs.timingJudge.inputManager = this;
}

void InputManager::Update() {
  for (const Touch& touch : Input::Touches()) {
    const TouchedLanes lanes(touch.position);
    if (lanes.IsEmpty()) continue;
    const float x = refs_.stage.EffectX(touch.position);
    if (touch.phase == TouchPhase::Began) JudgeNewTouch(touch, lanes, x);
    // Runs in every touch phase, so a finger that slides into a lane catches holds and hits damage
    // notes without a new touch.
    for (const int lane : lanes) {
      refs_.timingJudge.HoldJudge(lane, x);
      refs_.timingJudge.DamageJudge(lane);
    }
  }
  OfferLanesToKeys();
}

// Where lanes overlap, one touch takes one tap: the earliest. It also takes every long note that starts then.
void InputManager::JudgeNewTouch(const Touch& touch, const TouchedLanes& lanes, float x) {
  TimingJudge& judge = refs_.timingJudge;
  if (flashesTouches_) judge.WhiteEffect(NearestNoteLane(lanes));

  float earliest = kNever;
  int chosen = 0;
  const auto consider = [&](int lane, float time) {
    // Equal times replace the choice, so the last one offered wins. Taps are offered after longs:
    // with a long in lane 2 and a tap in lane 4, both at 5.0, lane 4 is chosen.
    if (time > earliest) return;
    earliest = time;
    chosen = lane;
  };
  for (const int lane : lanes) consider(lane, HeadTime(judge.Pending(lane).longs));
  for (const int lane : lanes) consider(lane, HeadTime(judge.Pending(lane).taps));
  if (earliest == kNever) return;

  judge.NoteJudge(chosen, x);
  for (const int lane : lanes) {
    // With the earliest note at 5.0, a long at 5.0 starts now and one at 5.2 waits for another
    // touch.
    if (HeadTime(judge.Pending(lane).longs) == earliest) judge.LongJudge(lane, touch.fingerId, x);
  }
}

// Among lanes with no note to go by, one that can be seen comes first.
int InputManager::NearestNoteLane(const TouchedLanes& lanes) const {
  // Pairs compare the time first, so the width decides only on a tie, as when all the lanes are
  // empty and infinitely far; false, a visible lane, sorts before true.
  const auto distance = [&](int lane) {
    const auto& notes = refs_.timingJudge.Pending(lane);
    const auto from = [](const auto& ring) { return std::abs(tMusicPlayerGame::playTime - HeadTime(ring)); };
    return std::pair(std::min({from(notes.taps), from(notes.longs), from(notes.holds)}),
                     refs_.lanes.Lane(lane).Width() <= 0);
  };
  int nearest = *lanes.begin();
  for (const int lane : lanes) {
    if (distance(lane) <= distance(nearest)) nearest = lane;
  }
  return nearest;
}

std::optional<float> InputManager::LongCheck(int lane, int fingID) const {
  const Touch* touch = FindFinger(fingID);
  if (touch == nullptr || !TouchedLanes(touch->position).Contains(lane)) return std::nullopt;
  return refs_.stage.EffectX(touch->position);
}

// A finger no longer listed gives false, so its long note runs on through the judge's time off the
// lane instead of failing at once.
bool InputManager::LongEnded(int fingID) const {
  const Touch* touch = FindFinger(fingID);
  return touch != nullptr && touch->phase == TouchPhase::Ended;
}

void InputManager::OfferLanesToKeys() const {
  const Camera& camera = Scene::Instance().MainCamera();
  std::array<KeyTarget, LANEMAX> targets;
  std::size_t count = 0;
  for (int lane = 0; lane < LANEMAX; ++lane) {
    const LaneWide& shape = refs_.lanes.Lane(lane);
    // Lanes without width are skipped and the rest packed to the front, so only the first `count`
    // entries are valid.
    if (shape.Width() > 0) targets[count++] = {lane, camera.WorldToScreenPoint({shape.X(), 0, 0})};
  }
  Input::SetKeyTargets(std::span(targets).first(count));
}

}  // namespace olvex
