#pragma once

#include <array>

#include "Game/GameScripts/Hud/Pop.h"
#include "Game/Rules/Judge.h"
#include "Platform/Draw/Image.h"

namespace olvex {

/// The word for the last note's grade, whose lettering and pop anomalies change.
class EightJudgeTxt : public Image {
 public:
  EightJudgeTxt();

  void ChangeTxt(Judge judge);

 private:
  using Words = std::array<Sprite, static_cast<int>(Judge::Miss) + 1>;

  void Update() override { pop_.Shrink(object()); }

  Words judgeSpr_;
  Words judgeSprPop_;
  Pop pop_{1.4f};
};

}  // namespace olvex
