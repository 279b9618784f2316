#pragma once

#include <map>
#include <optional>
#include <string>

namespace olvex {

/// Why the backend refused a call, or that it could not be reached.
struct PlayFabError {
  static constexpr int kConnectionError = 2;
  static constexpr int kUnreadableAnswer = 3;
  static constexpr int kInvalidParams = 1000;
  static constexpr int kEmailAddressNotAvailable = 1006;
  static constexpr int kNameNotAvailable = 1058;
  static constexpr int kNotAuthenticated = 1074;
  static constexpr int kInvalidEmailOrPassword = 1142;
  static constexpr int kRateLimitExceeded = 1199;

  int httpCode = 0;
  std::string httpStatus;
  std::string error;
  int errorCode = 0;
  std::string errorMessage;

  /// One line for a log.
  std::string Report() const { return error + " (" + std::to_string(errorCode) + "): " + errorMessage; }
};

/// The end of one backend call: `value` is meaningful when there is no `error`.
template <class T>
struct BackendResult {
  T value{};
  std::optional<PlayFabError> error;

  explicit operator bool() const { return !error; }
};

struct EmptyResult {};

struct LoginResult {
  std::string PlayFabId;
};

struct PlayerProfile {
  std::string PlayerId;
  std::string DisplayName;
};

struct DisplayNameResult {
  std::string DisplayName;
};

struct UserDataRecord {
  std::string Value;
  std::string LastUpdated;
};

using UserDataTable = std::map<std::string, UserDataRecord>;

struct UpdateUserDataResult {
  int DataVersion = 0;
};

struct LeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  int StatValue = 0;
  /// From 0.
  int Position = 0;
};

struct TitleNewsItem {
  std::string NewsId;
  std::string Title;
  std::string Body;
  /// ISO 8601, in UTC.
  std::string Timestamp;
};

}  // namespace olvex
