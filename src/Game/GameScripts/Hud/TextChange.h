#pragma once

#include <vector>

#include "Game/GameScripts/Hud/Pop.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// A number that pops when it changes, in a colour that only ever steps onward.
class TextChange : public Text {
 public:
  TextChange(const TextStyle& style, float expansionSize, std::vector<Color> colors = {})
      : Text(style), pop_{expansionSize}, colors_(std::move(colors)) {
    if (!colors_.empty()) color = colors_.front();
  }

  void ChangeTxt(std::string_view text) {
    SetText(text);
    pop_.Start(object());
  }

  void ChangeColor(int id) {
    if (id <= maxcolor_) return;
    maxcolor_ = id;
    color = colors_.at(id);
  }

 private:
  void Update() override { pop_.Shrink(object()); }

  Pop pop_;
  std::vector<Color> colors_;
  int maxcolor_ = 0;
};

}  // namespace olvex
