#pragma once

#include <vector>

#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/tFade.h"
#include "Common/Ui/Buttons.h"

namespace olvex {

/// The shop's tabs, and its way back.
class ShopWindowSelect : public Component {
 public:
  struct Window {
    Button& tab;
    Object& content;
  };

  explicit ShopWindowSelect(tFade& fade) : fade_(fade) {}

  /// Yellow boxes, packs, items, sale songs and icons.
  std::vector<Window> windows;

  /// From 1.
  void SwitchWindow(int windowid) {
    for (int id = 1; const auto& [tab, content] : windows) {
      const bool shown = id++ == windowid;
      content.SetActive(shown);
      ui::SetSelected(tab.object(), shown);
      ui::LabelOf(tab).object().alpha = shown ? 1 : 0.5f;
    }
  }
  void SceneChange() { fade_.SceneChange(SceneName::Menu); }

 private:
  void Start() override {
    tBGMPlayer::Instance().TitleMusicPlay();
    SwitchWindow(1);
  }

  tFade& fade_;
};

}  // namespace olvex
