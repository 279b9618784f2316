/*
 * Shows the phase's anomaly on the lanes, beams, rewind button and surrounding props. When
 * EightGameManager::ihen changes, IhenReset restores the normal look before IhenSet applies the
 * anomalies that show at once. FollowGauge and MoveLanes run on each update for those that wait
 * for the phase gauge or move gradually.
 */
#include "Eight/Play/EightIhenManager.h"

#include <algorithm>

#include "Game/GameScripts/UpdateOrder.h"

namespace olvex {
namespace {

void FadeIn(float& alpha, float perSecond) { alpha = std::min(alpha + perSecond * Time::Delta(), 1.0f); }

}  // namespace

EightIhenManager::EightIhenManager(Refs refs) : refs_(refs) {
  updateOrder = UpdateOrder::kLanes;
  // Needed here because prevIhen_ starts as None, so a first phase without an anomaly would not
  // count as a change.
  IhenReset();
}

void EightIhenManager::Update() {
  // Stores the new value while comparing the old one, so the block runs once per change.
  if (std::exchange(prevIhen_, EightGameManager::ihen) != EightGameManager::ihen) {
    IhenReset();
    IhenSet();
  }
  if (prevIhen_ == Ihen::PhantomTaps) TapPhantom();
  FollowGauge(refs_.eightGameManager.phaseTime());
  MoveLanes(refs_.eightGameManager.phaseTime());
}

void EightIhenManager::IhenReset() {
  const IhenProps& props = refs_.props;
  SetBeamHeight(2);
  isComplete_ = false;
  props.homeIllustya.object().alpha = 0;
  props.backGorundTorrentel.object().alpha = 0;
  props.backGorundIhen.object().alpha = 0;
  props.debugWindow.alpha = 0;
  // A rewind can cut his round short, and he must not stray into the next phase.
  props.selvikAnim.Play("Selvik", 1);
  props.yukkuri.position = {-486, 700, 0};
  props.yukkuriText.SetText("のっそりPimloだよ！");
  refs_.retryImage.scale = Vec3(1);
  // The misprint in IhenSet differs from this by a single character, so edit both together.
  refs_.ihenMakimodosiText.SetText("異変が発生したら巻き戻し");
}

void EightIhenManager::IhenSet() {
  if (prevIhen_ == Ihen::TallBeams) SetBeamHeight(4);
  if (prevIhen_ == Ihen::ShortBeams) SetBeamHeight(1.5f);
  if (prevIhen_ == Ihen::FlippedButton) refs_.retryImage.scale.y = -1;
  if (prevIhen_ == Ihen::Misprint) refs_.ihenMakimodosiText.SetText("異変が発生したら巻さ戻し");
}

void EightIhenManager::SetBeamHeight(float height) {
  for (const KeyBeam* beam : refs_.keyBeam) {
    beam->object().scale = {1.5f, height, 1};
    // Raised as far as it is stretched: a picture two units tall and centred on its origin keeps
    // its foot at 0 for any height.
    beam->object().position = {0, height, 0};
  }
}

void EightIhenManager::TapPhantom() {
  timer_ += Time::Delta();
  if (timer_ < 1.5f) return;
  timer_ = 0;
  refs_.clickSounds.ClickPlay();
}

void EightIhenManager::FollowGauge(float left) {
  const IhenProps& props = refs_.props;
  const auto shows = [&](int ihen, float limit) { return prevIhen_ == ihen && left <= limit; };
  if (shows(Ihen::Doodle, 0.9f)) FadeIn(props.homeIllustya.object().alpha, 0.2f);
  if (shows(Ihen::StaringBackground, 0.9f)) FadeIn(props.backGorundIhen.object().alpha, 0.15f);
  if (shows(Ihen::Downpour, 0.7f)) FadeIn(props.backGorundTorrentel.object().alpha, 0.5f);
  if (shows(Ihen::DebugWindow, 0.65f)) FadeIn(props.debugWindow.alpha, 2);
  // The flag is touched only once the limit is reached, so the walk is triggered once until the
  // next reset.
  if (shows(Ihen::Patrol, 0.6f) && !std::exchange(isComplete_, true)) props.selvikAnim.SetTrigger("Selvik");
  if (shows(Ihen::Commentator, 0.8f)) Comment(left);
}

void EightIhenManager::Comment(float left) {
  float& height = refs_.props.yukkuri.position.y;
  // Drops from 700 to 106 at 800 a second, which takes about 0.74 seconds.
  height = std::max(height - 800 * Time::Delta(), 106.0f);
  Text& line = refs_.props.yukkuriText;
  // The lowest limit is tested first, since a share of 0.1 would also pass the other two.
  if (left <= 0.2f) {
    line.SetText("巻き戻さなくていいの...?");
  } else if (left <= 0.4f) {
    line.SetText("ZORVIKの実況をするよ！");
  } else if (left <= 0.6f) {
    line.SetText("のっそりしていってね！");
  }
}

void EightIhenManager::MoveLanes(float left) {
  for (int index = 0; index < kEightLanes; ++index) {
    float& height = refs_.lane[index]->position.y;
    // Lane 0 answers to FloatingLane and the others to StairLanes; under anything else a lane
    // sinks back to 0.
    if (prevIhen_ != (index == 0 ? Ihen::FloatingLane : Ihen::StairLanes)) {
      height = std::max(height - 2 * Time::Delta(), 0.0f);
    } else if (index > 0 || left <= 0.7f) {
      // Lane 1 stops at 0.3 after 0.6 seconds, and each further lane 0.3 higher. Lane 0 goes up to
      // 2.
      height = std::min(height + 0.5f * Time::Delta(), index == 0 ? 2 : 0.3f * index);
    }
  }
}

}  // namespace olvex
