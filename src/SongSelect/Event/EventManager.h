#pragma once

#include <array>
#include <optional>

#include "Common/Ui/TapRay.h"
#include "SongSelect/Event/EventScreen.h"

namespace olvex {

/// The events that run now: the main one, a challenge revival and a casual one.
class EventManager : public EventScreen {
 public:
  static constexpr int kSlots = 3;

  struct Banner {
    /// Inactive while the slot has no event.
    Button& button;
    Image& image;
    Text& name;
    Text& timeLimit;
    Object& lock;
  };

  EventManager(const std::array<Banner, kSlots>& banners, const EventNotice& notice, const EventSettings& settings,
               tFade& fade, bool ifTimeMachine)
      : EventScreen(notice, settings, fade, ifTimeMachine), banners_(banners) {}

  /// The first three events, each in the slot of its release type. One of a type that has no slot is left out.
  static std::array<std::optional<EventInfo>, kSlots> Arrange(const std::vector<EventInfo>& open);

 private:
  void Start() override;
  const EventInfo* EventAt(int index) const override;

  std::array<Banner, kSlots> banners_;
  std::array<std::optional<EventInfo>, kSlots> displayEventList_;
};

/// The event screen's buttons and hit areas.
class EventInput : public Component {
 public:
  EventInput(EventManager& eventManager, tFade& fade) : eventManager_(eventManager), fade_(fade) {}

  void NoticeOKTap();
  void PlayButton();
  void TimeMachineTap();
  void MenuBackTap();

 private:
  void Update() override;

  EventManager& eventManager_;
  tFade& fade_;
  TapRay taps_{0.3f};
};

void BuildEventScene(Scene& scene);

}  // namespace olvex
