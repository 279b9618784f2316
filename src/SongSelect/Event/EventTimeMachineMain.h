#pragma once

#include <vector>

#include "Common/Ui/TapRay.h"
#include "Platform/Controls/ScrollView.h"
#include "SongSelect/Event/EventScreen.h"

namespace olvex {

/// A row of the time machine's list.
struct EtmItemData {
  /// Counted from 1.
  int ID = 0;
  std::string Banner;
  bool Open = false;
  bool IsChallenge = false;
  std::string Name;
  /// The chart that it is played on or, while it is closed, the one that opens it.
  std::string Note;
};

using EtmContext = ListContext;
using EtmScrollView = ScrollView<EtmItemData>;

/// Every event but the secret ones, to be played again for blue boxes.
class EventTimeMachineMain : public EventScreen {
 public:
  EventTimeMachineMain(EtmScrollView& scrollView, Object& emptyNote, const EventNotice& notice,
                       const EventSettings& settings, tFade& fade)
      : EventScreen(notice, settings, fade, true), scrollView_(scrollView), emptyNote_(emptyNote) {}

  void EventBack();

 private:
  void Start() override;
  void ScrollSet();
  const EventInfo* EventAt(int index) const override { return &cEventInfoList_.at(index); }

  EtmScrollView& scrollView_;
  Object& emptyNote_;
  std::vector<EventInfo> cEventInfoList_;
};

/// The hit areas of the time machine's two windows.
class EtmInput : public Component {
 public:
  explicit EtmInput(EventTimeMachineMain& etmMain) : etmMain_(etmMain) {}

 private:
  void Update() override;
  void Tap(std::string_view name);

  EventTimeMachineMain& etmMain_;
  TapRay taps_{0.3f};
};

void BuildEventTimeMachineScene(Scene& scene);

}  // namespace olvex
