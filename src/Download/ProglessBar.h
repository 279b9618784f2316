/*
 * Shows download progress as a text and a filled bar. GaugeGenerate must come first, since it sets
 * the total and resets the count that AddGauge then raises.
 */
#pragma once

#include "Platform/Text/Text.h"

namespace olvex {

/// Counts files as they arrive.
class ProglessBar : public Component {
 public:
  struct Refs {
    Text& commentTxt;
    Graphic& frontBar;
  };

  explicit ProglessBar(Refs refs) : refs_(refs) {}

  void GaugeGenerate(int maximum) {
    object().SetActive(true);
    maxValue_ = maximum;
    Show(0);
  }
  void AddGauge() { Show(gaugeNum_ + 1); }

 private:
  void Show(int count) {
    gaugeNum_ = count;
    refs_.commentTxt.SetText(fmt::format("{0}({1}/{2})", "ダウンロード中...", gaugeNum_, maxValue_));
    // Three of four files fill 0.75; the floor of 1 avoids dividing by zero when there are none.
    refs_.frontBar.fillAmount = static_cast<float>(gaugeNum_) / std::max(maxValue_, 1);
  }

  Refs refs_;
  int maxValue_ = 0;
  int gaugeNum_ = 0;
};

}  // namespace olvex
