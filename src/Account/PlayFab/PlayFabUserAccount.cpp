/*
 * Awaits a `PlayFabUser` call in each method and copies fields from the response only once
 * `bResponseResult` is true. `GetPlayerProfile` asks about the stored `playfabId`, so that must be
 * set first, as a successful `LoginEmail` does.
 */
#include "Account/PlayFab/PlayFabUserAccount.h"

#include "Account/PlayFab/PlayFabUser.h"
#include "Platform/Core/Log.h"

namespace olvex {

Task<bool> PlayFabUserAccount::LoginEmail(std::string mailAddress, std::string password, int resendNumber) {
  const auto response = co_await PlayFabUser::LoginAsync(mailAddress, password, resendNumber);
  if (!response.bResponseResult) co_return false;
  isLogin = true;
  playfabId = response.resultData.PlayFabId;
  co_return true;
}

Task<bool> PlayFabUserAccount::GetPlayerProfile(int resendNumber) {
  const auto response = co_await PlayFabUser::GetPlayerProfile(playfabId, resendNumber);
  if (!response.bResponseResult) co_return false;
  displayName = response.resultData.DisplayName;
  Log::Debug("NAME : {}", displayName);
  co_return true;
}

// Keeps the name from the backend's response, not `newName`, which lacks any padding that was
// sent.
Task<bool> PlayFabUserAccount::UpdateDisplayName(std::string newName, int resendNumber) {
  const auto response =
      co_await PlayFabUser::UpdatePlayerDisplayName(PlayFabUser::PadDisplayName(newName), resendNumber);
  if (!response.bResponseResult) co_return false;
  displayName = response.resultData.DisplayName;
  co_return true;
}

}  // namespace olvex
