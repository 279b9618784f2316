#pragma once

#include <array>

#include "Common/Ui/Widgets.h"

namespace olvex {

/// Hit points as five bars on top of each other, used up in the order light, blue, green, yellow, red.
class HitPointGauge : public Component {
 public:
  explicit HitPointGauge(const std::array<Graphic*, 5>& bars) : gauge(bars) {}

  std::array<Graphic*, 5> gauge;
  std::array<float, 5> value{};
  float num = 0;
  int total = 0;

  void Generate(int lite, int blue, int green, int yellow, int red, int nowpoint);
  /// Ends when the gauge has run down.
  Task<> DecreaseHitPointGauge(int dec) { return Own(RunDown(dec)); }
  void GaugeUpdate();

 private:
  void Update() override { GaugeUpdate(); }
  Task<> RunDown(int dec);
};

namespace ui {
HitPointGauge& HpGauge(Object& parent, std::string name, Rect rect);
}  // namespace ui

}  // namespace olvex
