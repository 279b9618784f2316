/*
 * Keeps the life and redraws every fill and number from it after each change, all in one colour
 * that depends on the share of the maximum.
 */
#include "Game/GameScripts/Hud/HealthGauge.h"

#include <algorithm>

#include "Common/Ui/Palette.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

Color ColorOfTenths(int tenths) {
  if (tenths < 3) return ui::kMagenta;
  return tenths < 5 ? ui::kGold : ui::kCyan;
}

}  // namespace

void HealthGauge::Reset(int hp, int maxHp, bool isHealth) {
  hp_ = hp;
  // At least 1, because `Redraw` divides by it.
  maxHp_ = std::max(maxHp, 1);
  isHealth_ = isHealth;
  Redraw();
}

void HealthGauge::hpChange(int count) {
  hp_ = std::min(hp_ + count, maxHp_);
  Redraw();
}

void HealthGauge::Redraw() {
  const float share = static_cast<float>(hp_) / static_cast<float>(maxHp_);
  // The share is cut down to whole tenths: 4999 of 10000 gives 4 and gold, 5000 gives 5 and cyan.
  const Color color = ColorOfTenths(static_cast<int>(share * 10));
  for (Image* fill : refs_.fills) {
    // Life below zero would give a negative share, so the fill is clamped while the life keeps its
    // value.
    fill->fillAmount = std::clamp(share, 0.0f, 1.0f);
    fill->color = color;
  }
  for (Text* text : refs_.lifeCount) {
    // The percentage assumes a maximum of `kFull` and rounds down: 9999 shows as 99.
    text->SetText(isHealth_ ? NumberText(hp_, "####") : NumberText(hp_ / 100, "###"));
    text->color = color;
  }
  if (refs_.back != nullptr) refs_.back->color = Mix(ui::kInk, color, 0.2f).WithAlpha(0.85f);
}

}  // namespace olvex
