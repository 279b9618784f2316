#pragma once

#include <functional>
#include <vector>

#include "Common/Ui/Buttons.h"
#include "Platform/Controls/Choice.h"
#include "Platform/Controls/TextField.h"

/// The pieces that hold a value which the player sets.
namespace olvex::ui {

Toggle& CheckBox(Object& parent, std::string name, Rect rect, const Words& words);
/// Its entries are the buttons "Item 0", "Item 1" ... of a list that opens over everything.
Dropdown& DropdownList(Object& parent, std::string name, Rect rect, const std::vector<Words>& entries);
/// The buttons "Tab 0", "Tab 1" ..., side by side or, in a tall rectangle, one under another.
Dropdown& Tabs(Object& parent, std::string name, Rect rect, const std::vector<Words>& entries);
TextField& Field(Object& parent, std::string name, Rect rect, const Words& placeholder);

/// A row with a caption at the left and a value between the buttons "Down" and "Up" at the right.
struct StepperRow {
  Text& value;
  Button& down;
  Button& up;

  /// `OnStep(menu, &Menu::VolumeChange, -5, 5)` passes the one argument for "Down" and the other for "Up".
  template <class Target, class Handler, class Step = bool>
  const StepperRow& OnStep(Target& target, Handler handler, Step less = false, Step more = true) const {
    down.OnTap(target, handler, less);
    up.OnTap(target, handler, more);
    return *this;
  }
};

/// Without a caption the buttons take the row's two ends.
StepperRow Stepper(Object& parent, std::string name, Rect rect, const Words& caption = {});

}  // namespace olvex::ui
