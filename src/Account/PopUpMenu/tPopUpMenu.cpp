/*
 * Turns taps into animator triggers and keeps three flags: for the drawer, My Page and the
 * settings. Opening one panel closes the other, and the drawer cannot close while either flag is
 * set. Each change of a setting ends in `ShowSettings`, which reads the values back from
 * `ySaveData`, so the texts show what is stored even after a refused step.
 */
#include "Account/PopUpMenu/tPopUpMenu.h"

#include "Account/MyPage/ScreenMusic.h"
#include "Account/MyPage/tMyPage.h"
#include "Account/PopUpMenu/SettingSteps.h"
#include "Account/User/MyUserData.h"
#include "Common/System/Language.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

const char* MyPageCaption() {
  // Indexed by the value of `Language`, so the order must match that enum.
  constexpr std::array kRemembered{"マイページ", "MyPage", "个人页面", "個人頁面", "내정보"};
  const Language language = LanguageManager::CurrentLanguage();
  if (MyUserData::IsAutoLoginMode()) return kRemembered[static_cast<size_t>(language)];
  return language == Language::Japanese ? "会員登録" : "Regist";
}

}  // namespace

void tPopUpMenu::Start() {
  refs_.myPageTxt.SetText(MyPageCaption());
  ShowSettings();
}

void tPopUpMenu::MenuOpen() {
  if (isOpen_ && (iisMypageOpen_ || iisSettingOpen_)) return;
  isOpen_ = !isOpen_;
  refs_.animator.SetTrigger(isOpen_ ? "Open" : "Close");
  // Null on a screen that has set no hit areas of its own.
  if (tapPoint != nullptr) tapPoint->SetActive(!isOpen_);
}

void tPopUpMenu::MenuButtonPush(std::string_view category) {
  if (category == "Setting") {
    if (iisSettingOpen_) return SettingClose();
    // Runs even when My Page is shut, so its close trigger may be set with nothing to close. The
    // other branch does the same with the settings.
    MyPageClose();
    iisSettingOpen_ = true;
    ShowSettings();
    refs_.animator.SetTrigger("SettingOpen");
  } else if (category == "MyPage") {
    if (iisMypageOpen_) return MyPageClose();
    SettingClose();
    iisMypageOpen_ = true;
    refs_.myPage.Open();
  }
}

// Clears the flag at once, without waiting for the animation. Until then `MenuOpen` leaves an open
// drawer as it is.
void tPopUpMenu::MyPageClose() {
  iisMypageOpen_ = false;
  refs_.animator.SetTrigger("MyPageClose");
}

void tPopUpMenu::SettingClose() {
  iisSettingOpen_ = false;
  refs_.animator.SetTrigger("SettingClose");
}

void tPopUpMenu::TapSceneChange(const char* sceneName) {
  ScreenMusic::Stop();
  refs_.fade.SceneChange(sceneName);
}

void tPopUpMenu::VolumeChange(int val) {
  SettingSteps::Volume(val);
  // Reads the stored value back instead of adding `val`, so a refused step keeps the old volume.
  // The player gets a fraction: 55 becomes 0.55.
  tBGMPlayer::Instance().VolumeChange(ySaveData::LoadVolume() / 100.0f);
  ShowSettings();
}

void tPopUpMenu::TapSoundChange(int val) {
  SettingSteps::TapSound(static_cast<float>(val));
  ShowSettings();
}

void tPopUpMenu::JudgeAdjustChange(bool up) {
  SettingSteps::JudgeAdjust(up);
  ShowSettings();
}

void tPopUpMenu::JudgeDelayChange(bool up) {
  SettingSteps::JudgeDelay(up);
  ShowSettings();
}

void tPopUpMenu::HoldSeChange() {
  ySaveData::SaveHoldSe(!ySaveData::LoadHoldSe());
  ShowSettings();
}

void tPopUpMenu::ShowSettings() {
  refs_.volumeTxt.SetText(FormatNumber(ySaveData::LoadVolume(), "00") + "%");
  refs_.tapSoundTxt.SetText(FormatNumber(ySaveData::LoadTapSound(), "00") + "%");
  refs_.judgeAdjustTxt.SetText(NumberText(ySaveData::LoadJudgeControlValue(), "0.00"));
  refs_.judgeDelayTxt.SetText(NumberText(ySaveData::LoadJudgeDelayValue(), "0.00"));
  refs_.holdSeTxt.SetText(ySaveData::LoadHoldSe() ? "ON" : "OFF");
}

}  // namespace olvex
