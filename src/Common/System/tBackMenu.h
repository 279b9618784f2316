#pragma once

#include "Common/System/SceneName.h"
#include "Common/System/tFade.h"

namespace olvex {

/// A button that returns to the menu.
class tBackMenu : public Component {
 public:
  explicit tBackMenu(tFade& fade) : fade_(fade) {}

  void ButtonPush() { fade_.SceneChange(SceneName::Menu); }

 private:
  tFade& fade_;
};

}  // namespace olvex
