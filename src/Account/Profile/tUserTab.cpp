/*
 * Fills the strip on Awake by running all four updates. Each update reads the stored data again
 * and redraws its own part, so it can also be called alone.
 */
#include "Account/Profile/tUserTab.h"

#include "Account/Profile/UserInfo.h"
#include "Account/User/MyUserData.h"
#include "Common/System/Parse.h"

namespace olvex {

void tUserTab::Awake() {
  refs_.userName.SetText(MyUserData::IsAutoLoginMode() ? UserInfo::_UserName() : "GUEST");
  RateUpdate();
  IconUpdate();
  AchieveUpdate();
  EmblemUpdate();
}

void tUserTab::RateUpdate() { ShowRating(refs_.rating, MyUserData::IsAutoLoginMode() ? UserInfo::_Rate() : 0); }

void tUserTab::IconUpdate() { ShowIcon(refs_.userIcon, UserInfo::_UserIcon()); }

void tUserTab::AchieveUpdate() { refs_.title.Show(UserInfo::_UserTitle()); }

void tUserTab::EmblemUpdate() {
  // An id that does not parse as a number leaves the emblem untouched.
  if (const auto dan = ParseInt(MyUserData::cUser().cPlayerDataMgr.cPlayerData.DanIconID)) refs_.emblem.Show(*dan);
}

}  // namespace olvex
