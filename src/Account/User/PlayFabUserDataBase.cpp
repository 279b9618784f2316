#include "Account/User/PlayFabUserDataBase.h"

#include "Account/PlayFab/PlayFabUser.h"

namespace olvex {

void PlayFabUserDataBase::SetPlayFabUserData(const UserDataTable& table) {
  UpdateData(table);
  isLoaded_ = true;
}

Task<bool> PlayFabUserDataBase::Reload(int resendNumber) {
  const auto table = co_await PlayFabUser::GetUserDataAsync(playfabId, resendNumber);
  if (table.bResponseResult) SetPlayFabUserData(table.resultData);
  co_return table.bResponseResult;
}

Task<Stored> PlayFabUserDataBase::Verify(Task<bool> write, std::function<bool()> isStored) {
  if (co_await write) co_return Stored::Yes;
  if (playfabId.empty() || !isLoaded_) co_return Stored::No;
  if (!co_await GetDataAsync(1)) co_return Stored::Unknown;
  co_return isStored() ? Stored::Yes : Stored::No;
}

Task<bool> PlayFabUserDataBase::WritePlayFabUserData(std::string key, nlohmann::json value, int resendNumber) const {
  // Every write replaces the whole value, so one built on records that have not loaded would wipe the stored ones.
  if (playfabId.empty() || !isLoaded_) co_return false;
  co_return (co_await PlayFabUser::UpdateUserDataAsync(key, value, resendNumber)).bResponseResult;
}

}  // namespace olvex
