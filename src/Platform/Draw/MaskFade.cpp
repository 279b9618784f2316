/*
 * Drives a cover from a range that moves over time: `Run` sets start and speed, `Update` advances
 * the range and stops it at either end.
 */
#include "Platform/Draw/MaskFade.h"

#include "Platform/Draw/Painter.h"

namespace olvex {

void MaskFade::Run(float from, float to, float seconds) {
  // Zero seconds jump straight to the end, which also avoids dividing by zero.
  range = seconds > 0 ? from : to;
  rate_ = seconds > 0 ? (to - from) / seconds : 0;
}

void MaskFade::Update() {
  range = std::clamp(range + rate_ * Time::Delta(), 0.0f, 1.0f);
  if (range == 0 || range == 1) rate_ = 0;
}

void MaskFade::Draw(Painter& painter) {
  const float open = inverted ? 1 - range : range;
  if (open >= 1) return;
  if (const auto region = mask ? painter.RegionOf(*mask, 1) : std::nullopt) {
    painter.SetCutout(open);
    painter.Quad(object().Area(), *region);
  } else {
    // The cover is white because the painter multiplies in `color` itself.
    const Color cover = kWhite.WithAlpha(1 - open);
    painter.Quad(object().Area(), painter.frame().atlas.White(0), cover, cover);
  }
}

}  // namespace olvex
