#include "Account/Profile/tUserTab.h"

#include <charconv>

#include "Account/Profile/UserInfo.h"
#include "Account/User/MyUserData.h"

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
  const std::string id = MyUserData::cUser().cPlayerDataMgr.cPlayerData.DanIconID;
  int dan = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), dan);
  if (error == std::errc() && end == id.data() + id.size()) refs_.emblem.Show(dan);
}

}  // namespace olvex
