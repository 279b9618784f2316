#pragma once

#include <string_view>

#include "Common/Ui/Modal.h"

namespace olvex {

/// The song select's own small panel: the account at a glance on one page, timing and tap sound on the other.
class MyPage : public Component {
 public:
  struct Refs {
    ui::Modal& myPage;
    Object& settingP;
    Object& myPageP;
    /// What a guest sees in place of the account.
    Object& regist;
    Text& switchTxt;
    Text& judgeAdjustTxt;
    Text& judgeDelayTxt;
    Text& tapSoundTxt;
    Text& blueBox;
    Text& rate;
    Shape& rateColor;
  };

  explicit MyPage(Refs refs) : refs_(refs) {}

  void Open();
  void Close() { refs_.myPage.Close(); }
  void SwitchPage();

  void JudgeAdjustChange(bool up);
  void JudgeDelayChange(bool up);
  /// In percent.
  void TapSoundChange(float step);

 private:
  void Show();

  Refs refs_;
  bool settingWindow_ = false;
};

}  // namespace olvex
