#pragma once

#include <string>

#include "Platform/Task/Task.h"

namespace olvex {

/// The player's account as the backend last reported it. A call that fails changes nothing.
class PlayFabUserAccount {
 public:
  Task<bool> LoginEmail(std::string mailAddress, std::string password, int resendNumber);
  Task<bool> GetPlayerProfile(int resendNumber);
  Task<bool> UpdateDisplayName(std::string newName, int resendNumber);

  std::string playfabId;
  std::string displayName;
  bool isLogin = false;
};

}  // namespace olvex
