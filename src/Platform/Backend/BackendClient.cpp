/*
 * Offers backend operations as coroutines that send JSON and give back a typed value or an error.
 * The public methods fill in the body and, where the value lies deeper, name the member of the
 * answer that holds it; `Send` does the rest. A successful login or registration leaves its
 * session ticket in the shared instance, and later requests carry it, so one of these has to come
 * before operations that need a session. A lost connection or an unreadable answer ends up in the
 * result's `error` and is not thrown.
 */
#include "Platform/Backend/BackendClient.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"

namespace olvex {

using Json = nlohmann::json;

// The first three types throw if their field is absent, which `Send` reports as an unreadable
// answer. Those with defaults keep the initial value of an absent field, such as the name of a
// player who has none.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginResult, PlayFabId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DisplayNameResult, DisplayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UpdateUserDataResult, DataVersion)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerProfile, PlayerId, DisplayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserDataRecord, Value, LastUpdated)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeaderboardEntry, PlayFabId, DisplayName, StatValue, Position)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TitleNewsItem, NewsId, Title, Body, Timestamp)
static void from_json(const Json&, EmptyResult&) {}

namespace {

constexpr double kTimeoutSeconds = 20;

HttpRequest MakeRequest(const std::string& operation, Json body, const std::string& ticket) {
  const auto& settings = Settings::Instance();
  // Added here so that no operation has to name the title itself. `body` is a copy, so the
  // caller's JSON stays as it was.
  body["TitleId"] = settings.titleId;
  // Text that is not valid UTF-8 gets replacement characters, where a strict dump would throw.
  HttpRequest request{.url = settings.backendUrl + "/Client/" + operation,
                      .body = body.dump(-1, ' ', false, Json::error_handler_t::replace),
                      .headers = {"Content-Type: application/json"},
                      .timeoutSeconds = kTimeoutSeconds};
  if (!ticket.empty()) request.headers.push_back("X-Authorization: " + ticket);
  return request;
}

PlayFabError ReadError(int httpCode, const Json& answer) {
  // The status and the message may be absent. Without `error` or `errorCode` this throws, and
  // `Send` reports an unreadable answer instead.
  return {httpCode, answer.value("status", ""), answer.at("error").get<std::string>(),
          answer.at("errorCode").get<int>(), answer.value("errorMessage", "")};
}

}  // namespace

template <class T>
BackendClient::Call<T> BackendClient::Send(std::string operation, Json request, const char* member) {
  // The ticket is read before the wait, so a login that finishes meanwhile counts only for later
  // requests. The operation and the request are held by value to last across the wait; `member` is
  // a bare pointer, so callers pass literals.
  const HttpResponse response = co_await HttpClient::Send(MakeRequest(operation, request, Instance().ticket_));
  BackendResult<T> result;
  // Status 0 means that no HTTP answer came, so there is no body to parse and the transport's own
  // message is passed on.
  if (response.status == 0) {
    result.error = {0, "", "ConnectionError", PlayFabError::kConnectionError, response.error};
    co_return result;
  }
  try {
    const Json answer = Json::parse(response.body);
    if (response.Ok()) {
      const Json& data = answer.at("data");
      // With `Leaderboard` as the member the value is read from data.Leaderboard, and without one
      // from data itself.
      result.value = (member ? data.at(member) : data).template get<T>();
      // Applies to registration too, which has the same result type. A refused login does not get
      // here and leaves an earlier ticket in place.
      if constexpr (std::is_same_v<T, LoginResult>) data.at("SessionTicket").get_to(Instance().ticket_);
    } else {
      result.error = ReadError(response.status, answer);
    }
  } catch (const Json::exception&) {
    // The parser's own message quotes the answer, which may hold a ticket.
    result.error = {response.status, response.error, "UnreadableAnswer", PlayFabError::kUnreadableAnswer,
                    "The answer to " + operation + " could not be read"};
  }
  co_return result;
}

BackendClient::Call<LoginResult> BackendClient::RegisterPlayFabUser(const std::string& username,
                                                                    const std::string& email,
                                                                    const std::string& password,
                                                                    const std::string& displayName) {
  return Send<LoginResult>(
      "RegisterPlayFabUser",
      {{"Username", username}, {"Email", email}, {"Password", password}, {"DisplayName", displayName}});
}

BackendClient::Call<LoginResult> BackendClient::LoginWithEmailAddress(const std::string& email,
                                                                      const std::string& password) {
  // Of the answer only `PlayFabId` and the session ticket are read; the account info asked for
  // here is not part of the result.
  return Send<LoginResult>(
      "LoginWithEmailAddress",
      {{"Email", email}, {"Password", password}, {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}});
}

BackendClient::Call<EmptyResult> BackendClient::SendAccountRecoveryEmail(const std::string& email) {
  // Nothing is read from the data, yet a successful answer must still contain it, or it counts as
  // unreadable.
  return Send<EmptyResult>("SendAccountRecoveryEmail", {{"Email", email}});
}

BackendClient::Call<PlayerProfile> BackendClient::GetPlayerProfile(const std::string& playFabId) {
  // The constraint asks for the display name to be part of the profile. If the answer leaves it
  // out, the field keeps its default.
  return Send<PlayerProfile>("GetPlayerProfile",
                             {{"PlayFabId", playFabId}, {"ProfileConstraints", {{"ShowDisplayName", true}}}},
                             "PlayerProfile");
}

BackendClient::Call<DisplayNameResult> BackendClient::UpdateUserTitleDisplayName(const std::string& displayName) {
  return Send<DisplayNameResult>("UpdateUserTitleDisplayName", {{"DisplayName", displayName}});
}

BackendClient::Call<UserDataTable> BackendClient::GetUserData(const std::string& playFabId) {
  return Send<UserDataTable>("GetUserData", {{"PlayFabId", playFabId}}, "Data");
}

BackendClient::Call<UserDataTable> BackendClient::GetUserReadOnlyData(const std::string& playFabId) {
  return Send<UserDataTable>("GetUserReadOnlyData", {{"PlayFabId", playFabId}}, "Data");
}

BackendClient::Call<UpdateUserDataResult> BackendClient::UpdateUserData(const std::string& key,
                                                                        const std::string& value) {
  // Naming the object type makes the pair a member and not an array of two: key level and value 3
  // become {"Data": {"level": "3"}}.
  return Send<UpdateUserDataResult>("UpdateUserData", {{"Data", Json::object({{key, value}})}});
}

BackendClient::Call<EmptyResult> BackendClient::UpdatePlayerStatistics(const std::string& statisticName, int value) {
  const Json update = {{"StatisticName", statisticName}, {"Value", value}};
  // The explicit array matters, as braces around a single `Json` can be taken for a copy of it
  // instead of a list of one.
  return Send<EmptyResult>("UpdatePlayerStatistics", {{"Statistics", Json::array({update})}});
}

BackendClient::Call<std::vector<LeaderboardEntry>> BackendClient::GetLeaderboard(const std::string& statisticName,
                                                                                 int startPosition,
                                                                                 int maxResultsCount) {
  // Pages through the board: start 20 with a maximum of 10 asks for up to ten entries from
  // position 20 on.
  return Send<std::vector<LeaderboardEntry>>(
      "GetLeaderboard",
      {{"StatisticName", statisticName}, {"StartPosition", startPosition}, {"MaxResultsCount", maxResultsCount}},
      "Leaderboard");
}

BackendClient::Call<std::vector<LeaderboardEntry>> BackendClient::GetLeaderboardAroundPlayer(
    const std::string& statisticName, int maxResultsCount) {
  // The request names no player, so only the session ticket tells the backend whose surroundings
  // are wanted.
  return Send<std::vector<LeaderboardEntry>>("GetLeaderboardAroundPlayer",
                                             {{"StatisticName", statisticName}, {"MaxResultsCount", maxResultsCount}},
                                             "Leaderboard");
}

BackendClient::Call<std::vector<TitleNewsItem>> BackendClient::GetTitleNews(int count) {
  // An empty `News` list gives an empty vector, while an answer without `News` is an error.
  return Send<std::vector<TitleNewsItem>>("GetTitleNews", {{"Count", count}}, "News");
}

}  // namespace olvex
