#pragma once

#include <functional>

#include "Platform/Scene/Component.h"

namespace olvex {

/// A value that the player picks, apart from the look of the control that picks it.
template <class T>
class Choice : public Component {
 public:
  /// `show` redraws the control for a value.
  Choice(T value, std::function<void(T)> show) : value_(value), show_(std::move(show)) { show_(value_); }

  std::function<void(T)> onChanged;

  T Value() const { return value_; }
  void SetValue(T value) {
    if (value == value_) return;
    SetValueWithoutNotify(value);
    if (onChanged) onChanged(value);
  }
  void SetValueWithoutNotify(T value) {
    value_ = value;
    show_(value);
  }

 private:
  T value_;
  std::function<void(T)> show_;
};

using Toggle = Choice<bool>;
/// The index of the chosen entry, in a drop-down or a row of tabs.
using Dropdown = Choice<int>;

}  // namespace olvex
