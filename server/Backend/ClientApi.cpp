#include "Backend/ClientApi.h"

#include <algorithm>
#include <set>

#include "Core/Clock.h"

namespace olvex::server {
namespace {

constexpr int kDefaultResults = 10;
constexpr int kMaxResults = 100;
constexpr std::size_t kMaxStatisticsPerCall = 100;

int ResultCount(const Params& call, const char* name) {
  return call.Has(name) ? call.Integer(name, 1, kMaxResults) : kDefaultResults;
}

void CheckAsksAboutItself(const Params& call, PlayerId player) {
  if (call.Has("PlayFabId") && call.Text("PlayFabId") != PublicId(player)) {
    throw ApiError(kNotAuthenticated, "The session ticket is not that player's");
  }
}

Json ToJson(const Session& session) {
  return {{"PlayFabId", PublicId(session.player)}, {"SessionTicket", session.ticket}};
}

Json Named(const char* name, Json value) {
  Json object;
  object[name] = std::move(value);
  return object;
}

}  // namespace

Task<Response> ClientApi::Handle(std::string_view operation, const Request& request) {
  struct Operation {
    std::string_view name;
    Task<Json> (ClientApi::*run)(Call);
    bool needsTicket = true;
  };
  static constexpr Operation kOperations[] = {
      {"RegisterPlayFabUser", &ClientApi::RegisterPlayFabUser, false},
      {"LoginWithEmailAddress", &ClientApi::LoginWithEmailAddress, false},
      {"SendAccountRecoveryEmail", &ClientApi::SendAccountRecoveryEmail, false},
      {"GetPlayerProfile", &ClientApi::GetPlayerProfile},
      {"UpdateUserTitleDisplayName", &ClientApi::UpdateUserTitleDisplayName},
      {"GetUserData", &ClientApi::GetUserData<Access::Writable>},
      {"GetUserReadOnlyData", &ClientApi::GetUserData<Access::ReadOnly>},
      {"UpdateUserData", &ClientApi::UpdateUserData},
      {"UpdatePlayerStatistics", &ClientApi::UpdatePlayerStatistics},
      {"GetLeaderboard", &ClientApi::GetLeaderboard},
      {"GetLeaderboardAroundPlayer", &ClientApi::GetLeaderboardAroundPlayer},
      {"GetTitleNews", &ClientApi::GetTitleNews},
  };
  const auto* found = std::ranges::find(kOperations, operation, &Operation::name);
  if (found == std::end(kOperations)) throw ApiError(kUnknownOperation, "There is no such operation");

  PlayerId player = 0;
  if (found->needsTicket) player = co_await accounts_.Authenticate(request.ticket);
  const Json body = ParseObject(request.body);
  co_return Success(co_await (this->*found->run)({Params(body), player}));
}

Task<Json> ClientApi::RegisterPlayFabUser(Call call) {
  co_return ToJson(co_await accounts_.Register(call.Text("Email"), call.Text("Password"), call.Text("DisplayName")));
}

Task<Json> ClientApi::LoginWithEmailAddress(Call call) {
  co_return ToJson(co_await accounts_.Login(call.Text("Email"), call.Text("Password")));
}

Task<Json> ClientApi::SendAccountRecoveryEmail(Call call) {
  co_await recovery_.SendLink(call.Text("Email"));
  co_return Json::object();
}

Task<Json> ClientApi::GetPlayerProfile(Call call) {
  CheckAsksAboutItself(call, call.player);
  co_return Named("PlayerProfile",
                  {{"PlayerId", PublicId(call.player)}, {"DisplayName", accounts_.DisplayName(call.player)}});
}

Task<Json> ClientApi::UpdateUserTitleDisplayName(Call call) {
  co_await accounts_.Rename(call.player, call.Text("DisplayName"));
  co_return Named("DisplayName", call.Text("DisplayName"));
}

template <Access Table>
Task<Json> ClientApi::GetUserData(Call call) {
  CheckAsksAboutItself(call, call.player);
  std::set<std::string_view> wanted;
  if (call.Has("Keys")) {
    for (const Json& key : call.List("Keys")) {
      Require(key.is_string(), "Keys must be texts");
      wanted.insert(key.get_ref<const std::string&>());
    }
  }
  Json data = Json::object();
  for (auto& [key, record] : ReadRecords(store_.Reader(), call.player, Table)) {
    if (!wanted.empty() && !wanted.contains(key)) continue;
    Json& entry = data[key];
    entry["Value"] = std::move(record.value);
    entry["LastUpdated"] = IsoTime(record.updated);
  }
  co_return Named("Data", std::move(data));
}

Task<Json> ClientApi::UpdateUserData(Call call) {
  RecordChanges changes;
  for (const auto& [key, value] : call.Object("Data")) {
    Require(value.is_string() || value.is_null(), "The values of Data must be texts");
    changes[key] = value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
  }
  const auto version =
      co_await store_.Write([&](Database& db) { return WriteRecords(db, call.player, Access::Writable, changes); });
  co_return Named("DataVersion", version);
}

Task<Json> ClientApi::UpdatePlayerStatistics(Call call) {
  std::vector<Statistic> statistics;
  for (const Json& element : call.List("Statistics")) {
    const Params update(element);
    statistics.push_back({update.Text("StatisticName"), update.Integer("Value")});
  }
  Require(statistics.size() <= kMaxStatisticsPerCall, "Too many statistics in one call");
  co_await leaderboards_.Submit(call.player, std::move(statistics));
  co_return Json::object();
}

Task<Json> ClientApi::GetLeaderboard(Call call) {
  const int start = call.Has("StartPosition") ? call.Integer("StartPosition", 0) : 0;
  co_return Describe(leaderboards_.Find(call.Text("StatisticName")).From(start, ResultCount(call, "MaxResultsCount")));
}

Task<Json> ClientApi::GetLeaderboardAroundPlayer(Call call) {
  const Board& board = leaderboards_.Find(call.Text("StatisticName"));
  co_return Describe(board.Around(call.player, ResultCount(call, "MaxResultsCount")));
}

Task<Json> ClientApi::GetTitleNews(Call call) {
  co_return Named("News", co_await content_.News(ResultCount(call, "Count")));
}

Json ClientApi::Describe(const std::vector<Standing>& standings) {
  Json::array_t entries;
  for (const Standing& standing : standings) {
    Json& entry = entries.emplace_back();
    entry["PlayFabId"] = PublicId(standing.player);
    entry["DisplayName"] = accounts_.DisplayName(standing.player);
    entry["StatValue"] = standing.value;
    entry["Position"] = standing.position;
  }
  return Named("Leaderboard", std::move(entries));
}

}  // namespace olvex::server
