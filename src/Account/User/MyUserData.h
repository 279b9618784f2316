#pragma once

#include <string>
#include <string_view>

#include "Account/User/UserController.h"

namespace olvex {

/// The current player, and the login that the device remembers.
class MyUserData {
 public:
  /// Always the same object: a new login changes what it holds.
  static UserController& cUser();

  static bool IsAutoLoginMode();
  static std::string EmailAddress();
  static std::string Password();
  /// Remembers the credential for the next start, without logging in.
  static void ChangedOutLoginMode(std::string_view email, std::string_view password);

  /// Remembers the credential if it works.
  static Task<bool> Login(std::string email, std::string password, int resendNumber);
  /// Drops the current player and logs in with the remembered credential.
  static Task<bool> OutLogin(int resendNumber);
  /// Makes the player a guest again, once the writes already asked for are done.
  static Task<bool> DropUser();
};

}  // namespace olvex
