#pragma once

#include "Common/InfoData/ProgressInfoManager.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// The title's prompt: it blinks while waiting for a tap and names each step of the start-up.
class TapText : public Component {
 public:
  explicit TapText(Text& label) : label_(label) {}

  void ChangedText(PrgId id) { label_.SetText(progress_.GetProgressText(id)); }
  void ChangeProgressMode() { loading_ = true; }
  void ChangeDefaultMode() {
    loading_ = false;
    label_.SetText("スクリーンをタッチしてね！");
  }

 private:
  void Awake() override {
    progress_.ReadProgressInfo();
    ChangeDefaultMode();
  }
  void Update() override { label_.color.a = !loading_ && std::fmod(Time::Now(), 2.0) < 0.1 ? 0 : 1; }

  Text& label_;
  ProgressInfoManager progress_;
  bool loading_ = false;
};

}  // namespace olvex
