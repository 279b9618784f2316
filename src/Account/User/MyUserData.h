#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Account/User/UserController.h"

namespace olvex {

/// The current player, and the login that the device remembers.
class MyUserData {
 public:
  /// Always the same object: a new login changes what it holds.
  static UserController& cUser();

  struct Credential {
    std::string email;
    std::string password;
  };

  /// The device remembers an account whose login this run can still read.
  static bool IsAutoLoginMode();
  /// The remembered credential. None when the device could not read it or lacks a part of it: the rest of the run is
  /// then a guest's, until a new login is remembered.
  static Task<std::optional<Credential>> LoadCredentialAsync();
  /// Whether the credential that could not be read is held up by the system keyring, rather than lost with the device's
  /// own file.
  static bool IsKeyringUnreadable();
  /// Remembers the credential for the next start, without logging in.
  static void ChangedOutLoginMode(std::string_view email, std::string_view password);

  /// Remembers the credential if it works.
  static Task<bool> Login(std::string email, std::string password, int resendNumber);
  /// Drops the current player and logs in with the remembered credential, which the caller has read.
  static Task<bool> OutLogin(Credential remembered, int resendNumber);
  /// Makes the player a guest again, once the writes already asked for are done.
  static Task<bool> DropUser();
};

}  // namespace olvex
