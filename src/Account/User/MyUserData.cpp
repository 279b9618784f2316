/*
 * Holds the one current player and the login that the device remembers. `Login` runs on that
 * player and stores the credential only after it has worked. `OutLogin` first makes the player a
 * guest through the cloud queue, then logs in with a credential that its caller loaded beforehand.
 */
#include "Account/User/MyUserData.h"

#include "Common/System/ySaveData.h"
#include "Platform/Backend/BackendClient.h"
#include "Platform/Device/SecureStore.h"

namespace olvex {

namespace {

using Key = ySaveData::PlayerPrefsValue;

Task<bool> BecomeGuest() {
  // Assigns into the existing object, so references from `cUser` stay valid and each `Sibling`
  // still points into this player.
  MyUserData::cUser() = UserController();
  BackendClient::ForgetSession();
  co_return true;
}

Task<bool> RememberAfter(Task<bool> login, std::string email, std::string password) {
  // A refused login returns before the save, so the credential remembered earlier stays.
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

bool MyUserData::IsAutoLoginMode() {
  // A login that cannot be read in this run leaves the player a guest until the next start.
  return ySaveData::LoadData(Key::AutoLoginMode, false) && !ySaveData::IsSecretUnreadable(Key::Email) &&
         !ySaveData::IsSecretUnreadable(Key::Password);
}

Task<std::optional<MyUserData::Credential>> MyUserData::LoadCredentialAsync() {
  auto email = co_await ySaveData::LoadSecretAsync(Key::Email);
  auto password = email ? co_await ySaveData::LoadSecretAsync(Key::Password) : std::nullopt;
  // A blank login would only be refused, and the player told that the connection failed.
  if (!email || !password || email->empty() || password->empty()) co_return std::nullopt;
  co_return Credential{std::move(*email), std::move(*password)};
}

bool MyUserData::IsKeyringUnreadable() { return SecureStore::IsKeyringUnreadable(); }

void MyUserData::ChangedOutLoginMode(std::string_view email, std::string_view password) {
  ySaveData::SaveData(Key::AutoLoginMode, true);
  ySaveData::SaveData(Key::Email, email);
  ySaveData::SaveData(Key::Password, password);
}

Task<bool> MyUserData::Login(std::string email, std::string password, int resendNumber) {
  // Detached, so the credential is still stored after a successful login if the caller drops the
  // returned task.
  return Detach(RememberAfter(cUser().Login(email, password, resendNumber), email, password));
}

Task<bool> MyUserData::OutLogin(Credential remembered, int resendNumber) {
  if (!IsAutoLoginMode()) {
    Log::Error("自動ログインモードではないときに自動ログインモードをしようとした。");
    co_return false;
  }
  // Must finish before the login, or the queued reset could wipe the new player. Its result is
  // ignored because `BecomeGuest` returns nothing but true.
  co_await DropUser();
  co_return co_await cUser().Login(remembered.email, remembered.password, resendNumber);
}

Task<bool> MyUserData::DropUser() { return CloudQueue::Run(BecomeGuest()); }

}  // namespace olvex
