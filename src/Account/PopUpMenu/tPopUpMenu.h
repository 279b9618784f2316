#pragma once

#include "Common/System/tFade.h"

namespace olvex {

class tMyPage;

/// The menu at the top right: it opens My Page and the settings, and leads to the profile screens.
class tPopUpMenu : public Component {
 public:
  struct Refs {
    Animator& animator;
    tFade& fade;
    tMyPage& myPage;
    Text& myPageTxt;
    Text& volumeTxt;
    Text& tapSoundTxt;
    Text& judgeAdjustTxt;
    Text& judgeDelayTxt;
    Text& holdSeTxt;
  };

  explicit tPopUpMenu(Refs refs) : refs_(refs) {}

  /// A screen's own hit areas, hidden while the menu is open.
  Object* tapPoint = nullptr;

  /// Opens or closes. It stays open while one of its panels is.
  void MenuOpen();
  /// "MyPage" or "Setting".
  void MenuButtonPush(std::string_view category);
  void MyPageClose();
  void RegistClose() { MyPageClose(); }
  void SettingClose();
  void TapSceneChange(const char* sceneName);

  void VolumeChange(int val);
  void TapSoundChange(int val);
  void JudgeAdjustChange(bool up);
  void JudgeDelayChange(bool up);
  void HoldSeChange();

  bool IsOpen() const { return isOpen_; }
  Animator& animator() const { return refs_.animator; }
  tMyPage& myPage() const { return refs_.myPage; }

 private:
  void Start() override;
  void ShowSettings();

  Refs refs_;
  bool isOpen_ = false;
  bool iisMypageOpen_ = false;
  bool iisSettingOpen_ = false;
};

}  // namespace olvex
