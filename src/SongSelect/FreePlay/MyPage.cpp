/*
 * Runs a small panel with two faces, the account and the settings, chosen by settingWindow_. Each
 * action changes that flag or a saved setting and then calls Show, which rewrites the whole panel
 * from the flag, the save data and the user's data, so no widget holds state of its own.
 */
#include "SongSelect/FreePlay/MyPage.h"

#include "Account/PopUpMenu/SettingSteps.h"
#include "Account/Profile/UserInfo.h"
#include "Common/System/ySaveData.h"
#include "SongSelect/BlueBoxes.h"

namespace olvex {
namespace {

Paint RatePaint(float rate) {
  // One for each thousand from 2000, which also stands for anything less.
  constexpr std::array kColor{ui::kQuiet, ui::kGreen, ui::kOrange, ui::kRed, ui::kLilac, ui::kSilver, ui::kGold};
  // Has to come before the lookup: 9000 would give index 7, one past the last colour.
  if (rate >= 9000) return ui::kRainbow;
  // A rate of 5400 gives 5 - 2 = 3, red; 1500 gives -1, which is raised to 0.
  return kColor[std::max(static_cast<int>(rate) / 1000 - 2, 0)];
}

}  // namespace

// Starts on the account side whatever was shown last, and fills the panel before it appears.
void MyPage::Open() {
  settingWindow_ = false;
  Show();
  refs_.myPage.Open();
}

void MyPage::SwitchPage() {
  settingWindow_ = !settingWindow_;
  Show();
}

void MyPage::JudgeAdjustChange(bool up) {
  SettingSteps::JudgeAdjust(up);
  Show();
}

void MyPage::JudgeDelayChange(bool up) {
  SettingSteps::JudgeDelay(up);
  Show();
}

void MyPage::TapSoundChange(float step) {
  SettingSteps::TapSound(step);
  Show();
}

void MyPage::Show() {
  // Exactly one of the three parts is active: the settings, the account in auto login mode, or the
  // registration part otherwise.
  refs_.settingP.SetActive(settingWindow_);
  refs_.myPageP.SetActive(!settingWindow_ && MyUserData::IsAutoLoginMode());
  refs_.regist.SetActive(!settingWindow_ && !MyUserData::IsAutoLoginMode());
  refs_.myPage.Title().SetText(settingWindow_ ? Caption("SETTINGS") : Caption("MY PAGE"));
  refs_.switchTxt.SetText(settingWindow_ ? Caption("MY PAGE") : Caption("SETTINGS"));

  refs_.judgeAdjustTxt.SetText(NumberText(ySaveData::LoadJudgeControlValue(), "0.00"));
  refs_.judgeDelayTxt.SetText(NumberText(ySaveData::LoadJudgeDelayValue(), "0.00"));
  refs_.tapSoundTxt.SetText(NumberText(ySaveData::LoadTapSound(), "0.00"));
  refs_.blueBox.SetText(BlueBoxes::CountText());
  const float rate = UserInfo::_Rate();
  refs_.rate.SetText(rate >= 10'000 ? "MAXX" : FormatNumber(rate, "0000"));
  refs_.rateColor.style.fill = RatePaint(rate);
}

}  // namespace olvex
