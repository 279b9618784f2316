#pragma once

#include "Common/Ui/Modal.h"

namespace olvex {

/// Suggests a rest, more plainly each time: the clue to the hidden song.
class RestUnlockHintWindow : public Component {
 public:
  RestUnlockHintWindow(ui::Modal& window, Text& hintText) : window_(window), hintText_(hintText) {}

  void WindowInitialize();
  void WindowClose() { window_.Dismiss(); }

 private:
  ui::Modal& window_;
  Text& hintText_;
};

/// A new window, already open, over the current scene.
RestUnlockHintWindow& AddRestHintWindow();

}  // namespace olvex
