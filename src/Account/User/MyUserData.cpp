#include "Account/User/MyUserData.h"

#include "Common/System/ySaveData.h"
#include "Platform/Backend/BackendClient.h"

namespace olvex {

namespace {

using Key = ySaveData::PlayerPrefsValue;

Task<bool> BecomeGuest() {
  MyUserData::cUser() = UserController();
  BackendClient::ForgetSession();
  co_return true;
}

Task<bool> RememberAfter(Task<bool> login, std::string email, std::string password) {
  if (!co_await login) co_return false;
  MyUserData::ChangedOutLoginMode(email, password);
  co_return true;
}

}  // namespace

UserController& MyUserData::cUser() {
  static UserController user;
  PlayerRecords::SetCurrent(&user);
  return user;
}

bool MyUserData::IsAutoLoginMode() { return ySaveData::LoadData(Key::AutoLoginMode, false); }

std::string MyUserData::EmailAddress() { return ySaveData::LoadData(Key::Email, ""); }

std::string MyUserData::Password() { return ySaveData::LoadData(Key::Password, ""); }

void MyUserData::ChangedOutLoginMode(std::string_view email, std::string_view password) {
  ySaveData::SaveData(Key::AutoLoginMode, true);
  ySaveData::SaveData(Key::Email, email);
  ySaveData::SaveData(Key::Password, password);
}

Task<bool> MyUserData::Login(std::string email, std::string password, int resendNumber) {
  return Detach(RememberAfter(cUser().Login(email, password, resendNumber), email, password));
}

Task<bool> MyUserData::OutLogin(int resendNumber) {
  if (!IsAutoLoginMode()) {
    Log::Error("自動ログインモードではないときに自動ログインモードをしようとした。");
    co_return false;
  }
  co_await DropUser();
  co_return co_await cUser().Login(EmailAddress(), Password(), resendNumber);
}

Task<bool> MyUserData::DropUser() { return CloudQueue::Run(BecomeGuest()); }

}  // namespace olvex
