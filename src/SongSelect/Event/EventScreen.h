#pragma once

#include "SongSelect/Event/EventWindows.h"
#include "SongSelect/PlaySteps.h"
#include "SongSelect/SongSelectBase.h"

namespace olvex {

/// The way from an event's banner through its notice and settings to its play, for current and past events alike.
class EventScreen : public SongSelectBase {
 public:
  /// Opens the notice of a banner, counted from 1.
  void BannerTap(int bannerNum);
  void BannerClose() { notice_.window.Close(); }
  /// Goes on to the settings, or for a medley to the course select.
  void NoticeOK();
  void Back() { settings_.window.Close(); }
  void CostChange();
  void StepSpeed(bool up, float fastest);
  void SpeedUp() { StepSpeed(true, PlaySteps::kUsualFastest); }
  void SpeedDown() { StepSpeed(false, PlaySteps::kUsualFastest); }
  void Play() { StartTask(NextSceneProcess()); }

 protected:
  /// In the time machine a play costs blue boxes.
  EventScreen(const EventNotice& notice, const EventSettings& settings, tFade& fade, bool ifTimeMachine);

  tFade& fade_;

 private:
  /// Null for a banner without an event.
  virtual const EventInfo* EventAt(int index) const = 0;

  void SetBoost(bool on);
  void ShowSpeed();
  Task<> NextSceneProcess();
  Task<bool> Prepare(EventInfo event);

  EventNotice notice_;
  EventSettings settings_;
  bool ifTimeMachine_;
  EventInfo chosen_;
  float setSpeed_ = 5;
  /// The player has agreed to pay.
  bool boost_ = false;
};

}  // namespace olvex
