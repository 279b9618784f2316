/*
 * Shows one number of points on five stacked bars. Generate sets the sizes and the points, RunDown
 * then lowers only num, and Update redraws the bars from it.
 */
#include "Common/Ui/HitPointGauge.h"

#include <algorithm>

namespace olvex {

void HitPointGauge::Generate(int lite, int blue, int green, int yellow, int red, int nowpoint) {
  const std::array sizes{lite, blue, green, yellow, red};
  std::copy(sizes.begin(), sizes.end(), value.begin());
  num = static_cast<float>(nowpoint);
  total = lite + blue + green + yellow + red;
  GaugeUpdate();
}

void HitPointGauge::GaugeUpdate() {
  float rest = num;
  // Runs from red back to light. With five sizes of 100 and 250 points, red and yellow are full,
  // green is half full, and blue and light are empty.
  for (size_t i = gauge.size(); i-- > 0; rest -= value[i]) {
    gauge[i]->fillAmount = value[i] > 0 ? std::clamp(rest / value[i], 0.0f, 1.0f) : 0;
  }
}

Task<> HitPointGauge::RunDown(int dec) {
  // May fall below zero, which the clamp in GaugeUpdate shows as empty bars.
  const auto target = static_cast<float>(static_cast<int>(num) - dec);
  while (num > target) {
    num -= 1;
    co_await Delay(0.03);
  }
  num = target;
}

HitPointGauge& ui::HpGauge(Object& parent, std::string name, Rect rect) {
  constexpr std::array kColors{kCyan, kBlue, kGreen, kGold, kRed};
  Shape& red = Bar(parent, std::move(name), rect, kRed);
  Object& trough = *red.object().Parent();
  std::array<Graphic*, 5> bars{nullptr, nullptr, nullptr, nullptr, &red};
  // Red exists already, so yellow, green, blue and light are added after it, in that order.
  for (size_t i = bars.size() - 1; i-- > 0;) {
    Shape& bar = Figure(trough, "Fill", red.object().rect, red.style);
    bar.style.fill = kColors[i];
    bars[i] = &bar;
  }
  return trough.Add<HitPointGauge>(bars);
}

}  // namespace olvex
