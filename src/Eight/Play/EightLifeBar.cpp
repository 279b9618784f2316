/*
 * Keeps the committed and the pending life and shows each on its own gauge.
 */
#include "Eight/Play/EightLifeBar.h"

#include <algorithm>

#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

// A negative life draws an empty gauge, while the stored count stays negative.
float Share(int life) { return static_cast<float>(std::max(life, 0)) / kEightFullLife; }

}  // namespace

void EightLifeBar::hpChangePhase(int count) {
  phaseHp_ = count;
  refs_.phaseGauge.fillAmount = Share(count);
}

void EightLifeBar::hpChangeMain(int count) {
  mainHp_ = count;
  hpChangePhase(count);
  refs_.mainGauge.fillAmount = Share(count);
  refs_.lifeCount.SetText(NumberText(std::max(count, 0), "0"));
}

}  // namespace olvex
