#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account/PlayFab/PlayFabResponse.h"
#include "Common/System/Retry.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// The backend calls about the player's account and records, each tried up to `resendNumber` times (see `Retry`).
/// A call starts at once and runs to its end even when the task that waits for it is dropped.
class PlayFabUser {
 public:
  template <class T>
  using Call = Task<PlayFabResponse<T>>;

  static Call<LoginResult> RegisterPlayFabUserAsync(std::string email, std::string password, std::string displayName,
                                                    int resendNumber);
  static Call<LoginResult> LoginAsync(std::string email, std::string password, int resendNumber);
  static Call<PlayerProfile> GetPlayerProfile(std::string playfabId, int resendNumber);
  static Call<DisplayNameResult> UpdatePlayerDisplayName(std::string displayName, int resendNumber);
  static Call<UserDataTable> GetUserDataAsync(std::string playFabId, int resendNumber);
  static Call<UserDataTable> GetReadOnlyUserData(std::string playFabId, int resendNumber);

  /// The JSON array stored under `dataName`; empty when there is none. A value that is no such array throws.
  template <class T>
  static Call<std::vector<T>> GetUserDataAsync(std::string playFabId, std::string dataName, int resendNumber) {
    auto lists = co_await GetUserDataAsync<T>(playFabId, std::vector{dataName}, resendNumber);
    co_return {lists.bResponseResult, std::move(lists.resultData[dataName]), lists.cPlayFabError};
  }

  /// The JSON arrays stored under those of `dataNames` that the player has.
  template <class T>
  static Call<std::map<std::string, std::vector<T>>> GetUserDataAsync(std::string playFabId,
                                                                      std::vector<std::string> dataNames,
                                                                      int resendNumber) {
    const auto table = co_await GetUserDataAsync(playFabId, resendNumber);
    std::map<std::string, std::vector<T>> lists;
    for (const auto& name : dataNames) {
      const auto record = table.resultData.find(name);
      if (record != table.resultData.end()) nlohmann::json::parse(record->second.Value).get_to(lists[name]);
    }
    co_return {table.bResponseResult, std::move(lists), table.cPlayFabError};
  }

  /// Stores `cUserData`, as it is now, as JSON under `dataName`.
  template <class T>
  static Call<UpdateUserDataResult> UpdateUserDataAsync(std::string dataName, const T& cUserData, int resendNumber) {
    return UpdateUserDataText(std::move(dataName), nlohmann::json(cUserData).dump(), resendNumber);
  }

  static Call<UpdateUserDataResult> UpdateUserDataText(std::string dataName, std::string json, int resendNumber);

  /// `name` with spaces appended up to the three characters that the backend asks for.
  static std::string PadDisplayName(std::string name);
};

}  // namespace olvex
