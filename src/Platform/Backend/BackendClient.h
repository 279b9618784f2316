#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Backend/BackendTypes.h"
#include "Platform/Core/Service.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// The backend's operations, one request each, over `HttpClient` to the address in `Settings`. It keeps the ticket of
/// the last login or registration and sends it with the calls that follow.
class BackendClient : public Service<BackendClient> {
 public:
  template <class T>
  using Call = Task<BackendResult<T>>;

  static Call<LoginResult> RegisterPlayFabUser(const std::string& username, const std::string& email,
                                               const std::string& password, const std::string& displayName);
  static Call<LoginResult> LoginWithEmailAddress(const std::string& email, const std::string& password);
  static Call<EmptyResult> SendAccountRecoveryEmail(const std::string& email);

  static Call<PlayerProfile> GetPlayerProfile(const std::string& playFabId);
  static Call<DisplayNameResult> UpdateUserTitleDisplayName(const std::string& displayName);

  static Call<UserDataTable> GetUserData(const std::string& playFabId);
  static Call<UserDataTable> GetUserReadOnlyData(const std::string& playFabId);
  static Call<UpdateUserDataResult> UpdateUserData(const std::string& key, const std::string& value);

  static Call<EmptyResult> UpdatePlayerStatistics(const std::string& statisticName, int value);
  static Call<std::vector<LeaderboardEntry>> GetLeaderboard(const std::string& statisticName, int startPosition,
                                                            int maxResultsCount);
  static Call<std::vector<LeaderboardEntry>> GetLeaderboardAroundPlayer(const std::string& statisticName,
                                                                        int maxResultsCount);

  static Call<std::vector<TitleNewsItem>> GetTitleNews(int count);

  /// Later calls are made as nobody, until the next login.
  static void ForgetSession() { Instance().ticket_.clear(); }

 private:
  /// Reads the result from `member` of the answer's data, or from the data itself.
  template <class T>
  static Call<T> Send(std::string operation, nlohmann::json request, const char* member = nullptr);

  std::string ticket_;
};

}  // namespace olvex
