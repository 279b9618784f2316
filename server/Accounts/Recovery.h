#pragma once

#include <string>
#include <string_view>

#include "Accounts/Mailer.h"
#include "Store/Store.h"

namespace olvex::server {

constexpr std::string_view kRecoverPath = "/account/recover";
constexpr std::string_view kResetPath = "/account/reset";

/// Lets whoever reads an account's mail choose a new password, by a link that works once and for half an hour.
class Recovery {
 public:
  Recovery(Store& store, Workers& hashers, Mailer& mailer, std::string publicUrl)
      : store_(store), hashers_(hashers), mailer_(mailer), publicUrl_(std::move(publicUrl)) {}

  /// Ends the same way whether or not the address has an account.
  Task<> SendLink(std::string email);
  bool IsLive(const std::string& token);
  /// Also ends the account's tickets and its other links. False when the token is not live.
  Task<bool> ResetPassword(std::string token, std::string password);

 private:
  Store& store_;
  Workers& hashers_;
  Mailer& mailer_;
  std::string publicUrl_;
};

}  // namespace olvex::server
