#pragma once

#include "Common/InfoData/EventInfoManager.h"
#include "Common/Ui/Inputs.h"
#include "Common/Ui/Modal.h"
#include "SongSelect/ChartCard.h"

namespace olvex {

/// The window that tells an event's cost, relief and reward.
struct EventNotice {
  explicit EventNotice(Object& parent);

  void Show(const EventInfo& event, bool isPaid) const;

  ui::Modal& window;
  Image& banner;
  ui::Badge level;
  Text& song;
  Text& difficulty;
  Text& gauge;
  Object& terms;
  Text& cost;
  ui::Badge costTail;
  Text& relief;
  Text& reliefNote;
  Text& reward;
  Button& close;
  Button& ok;
};

/// The window that an event's play starts from.
struct EventSettings {
  explicit EventSettings(Object& parent);

  void Show(const EventInfo& event) const;

  ui::Modal& window;
  ChartCard card;
  Text& gauge;
  Text& playCount;
  ui::StepperRow speed;
  /// Chooses to pay for a past event.
  Button& costObj;
  Text& price;
  Text& blueBox;
  Object& freeNote;
  Button& back;
  Button& play;
};

}  // namespace olvex
