/*
 * Packs each call into a lambda that makes a fresh backend request, and `Send` passes it through
 * `Retry`, then `ToResponse`, then `Detach`. The lambdas capture by value, so a later try still
 * has its arguments when the caller's are gone. What comes back is a `PlayFabResponse`, whose
 * `bResponseResult` tells success from failure.
 */
#include "Account/PlayFab/PlayFabUser.h"

#include <algorithm>

#include "Platform/Backend/BackendClient.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Log.h"
#include "Platform/Task/Detach.h"

namespace olvex {
namespace {

constexpr int kShortestDisplayName = 3;
constexpr int kUserNameLength = 20;

template <class T>
PlayFabUser::Call<T> ToResponse(BackendClient::Call<T> call) {
  auto result = co_await call;
  // The braces are evaluated left to right, so `error` is tested before the last field moves it
  // away.
  co_return {!result.error, std::move(result.value), std::move(result.error)};
}

template <class Attempt>
auto Send(int resendNumber, Attempt attempt) {
  return Detach(ToResponse(Retry(resendNumber, std::move(attempt))));
}

BackendClient::Call<PlayerProfile> ReadProfile(std::string playfabId) {
  auto result = co_await BackendClient::GetPlayerProfile(playfabId);
  // Logged inside the attempt, so each failed try leaves its own line, not just the last one.
  if (result.error) Log::Debug("{}", result.error->errorMessage);
  co_return result;
}

}  // namespace

PlayFabUser::Call<LoginResult> PlayFabUser::RegisterPlayFabUserAsync(std::string email, std::string password,
                                                                     std::string displayName, int resendNumber) {
  // Made once, outside the lambda, so that all tries register the same user name.
  const std::string userName = NewGuid().substr(0, kUserNameLength);
  Log::Debug("{}", userName);
  return Send(resendNumber, [=] {
    return BackendClient::RegisterPlayFabUser(userName, email, password, PadDisplayName(displayName));
  });
}

PlayFabUser::Call<LoginResult> PlayFabUser::LoginAsync(std::string email, std::string password, int resendNumber) {
  return Send(resendNumber, [=] { return BackendClient::LoginWithEmailAddress(email, password); });
}

PlayFabUser::Call<PlayerProfile> PlayFabUser::GetPlayerProfile(std::string playfabId, int resendNumber) {
  return Send(resendNumber, [=] { return ReadProfile(playfabId); });
}

PlayFabUser::Call<DisplayNameResult> PlayFabUser::UpdatePlayerDisplayName(std::string displayName, int resendNumber) {
  return Send(resendNumber, [=] { return BackendClient::UpdateUserTitleDisplayName(displayName); });
}

PlayFabUser::Call<UserDataTable> PlayFabUser::GetUserDataAsync(std::string playFabId, int resendNumber) {
  return Send(resendNumber, [=] { return BackendClient::GetUserData(playFabId); });
}

PlayFabUser::Call<UserDataTable> PlayFabUser::GetReadOnlyUserData(std::string playFabId, int resendNumber) {
  return Send(resendNumber, [=] { return BackendClient::GetUserReadOnlyData(playFabId); });
}

PlayFabUser::Call<UpdateUserDataResult> PlayFabUser::UpdateUserDataText(std::string dataName, std::string json,
                                                                        int resendNumber) {
  return Send(resendNumber, [=] { return BackendClient::UpdateUserData(dataName, json); });
}

// Counts characters, not bytes: in UTF-8 the bytes after a character's first have the form
// 10xxxxxx and are passed over. A name of two kana is six bytes but two characters, so it gets one
// space; an empty name gets three.
std::string PlayFabUser::PadDisplayName(std::string name) {
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  for (auto length = std::ranges::count_if(name, startsCharacter); length < kShortestDisplayName; ++length) name += ' ';
  return name;
}

}  // namespace olvex
