#pragma once

#include <vector>

#include "Platform/Draw/Image.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// The player's life, and one skin's way of showing it.
class HealthGauge : public Component {
 public:
  static constexpr int kFull = 10000;

  struct Refs {
    std::vector<Image*> fills;
    std::vector<Text*> lifeCount;
    /// The circle skin's disc.
    Image* back = nullptr;
  };

  explicit HealthGauge(Refs refs) : refs_(std::move(refs)) { Redraw(); }

  /// `isHealth` shows the life itself instead of a percentage.
  void Reset(int hp, int maxHp, bool isHealth);
  /// Life stops at its maximum, but can go below zero.
  void hpChange(int count);
  int Hp() const { return hp_; }

 private:
  void Redraw();

  Refs refs_;
  int hp_ = kFull;
  int maxHp_ = kFull;
  bool isHealth_ = false;
};

}  // namespace olvex
