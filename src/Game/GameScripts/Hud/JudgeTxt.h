#pragma once

#include <optional>
#include <vector>

#include "Game/GameScripts/Hud/Pop.h"
#include "Game/Rules/Judge.h"
#include "Platform/Draw/Image.h"

namespace olvex {

/// A word that pops up: a grade, or fast and late.
class JudgeTxt : public Image {
 public:
  /// Its pictures are `family` followed by each code below `count`.
  JudgeTxt(std::string_view family, int count, float expansionSize);

  /// Seconds after which the word goes by itself; without them it stays.
  std::optional<float> deleteTime;

  void ChangeTxt(int code);
  void ChangeTxt(Judge judge) { ChangeTxt(static_cast<int>(judge)); }
  void ChangeTxt(TimingMark mark) { ChangeTxt(static_cast<int>(mark)); }
  void DeleteTxt() { sprite = nullptr; }

 private:
  void Update() override;

  std::vector<Sprite> judgeSpr_;
  Pop pop_;
  float timer_ = 0;
};

}  // namespace olvex
