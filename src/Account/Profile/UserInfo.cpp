/*
 * Reads the player's identity from the current user's data on each call, and gives a guest value
 * whenever nobody is logged in. Nothing is cached, so a caller sees a change by asking again.
 */
#include "Account/Profile/UserInfo.h"

#include "Account/User/MyUserData.h"

namespace olvex {
namespace {

constexpr const char* kDefaultId = "kk_default_0";

UserController& User() { return MyUserData::cUser(); }

}  // namespace

std::string UserInfo::_UserName() { return User().isLogin() ? User().userName() : "GUEST"; }

std::string UserInfo::_UserIcon() { return User().isLogin() ? User().cPlayerDataMgr.cPlayerData.IconID : kDefaultId; }

std::string UserInfo::_UserTitle() {
  return User().isLogin() ? User().cPlayerDataMgr.cPlayerData.AchievementID : kDefaultId;
}

float UserInfo::_Rate() { return User().isLogin() ? User().cRateMgr.rate : 0; }

}  // namespace olvex
