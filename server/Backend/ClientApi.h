#pragma once

#include <string_view>

#include "Accounts/Accounts.h"
#include "Accounts/Recovery.h"
#include "Content/ContentFolder.h"
#include "Http/Message.h"
#include "Leaderboards/Leaderboards.h"
#include "Records/Records.h"

namespace olvex::server {

/// The operations under /Client/: it checks the ticket and translates between their JSON and the services.
class ClientApi {
 public:
  ClientApi(Store& store, Accounts& accounts, Recovery& recovery, Leaderboards& leaderboards, ContentFolder& content)
      : store_(store), accounts_(accounts), recovery_(recovery), leaderboards_(leaderboards), content_(content) {}

  Task<Response> Handle(std::string_view operation, const Request& request);

 private:
  struct Call : Params {
    /// 0 in an operation that needs no ticket.
    PlayerId player;
  };

  Task<Json> RegisterPlayFabUser(Call call);
  Task<Json> LoginWithEmailAddress(Call call);
  Task<Json> SendAccountRecoveryEmail(Call call);
  Task<Json> GetPlayerProfile(Call call);
  Task<Json> UpdateUserTitleDisplayName(Call call);
  template <Access Table>
  Task<Json> GetUserData(Call call);
  Task<Json> UpdateUserData(Call call);
  Task<Json> UpdatePlayerStatistics(Call call);
  Task<Json> GetLeaderboard(Call call);
  Task<Json> GetLeaderboardAroundPlayer(Call call);
  Task<Json> GetTitleNews(Call call);

  Json Describe(const std::vector<Standing>& standings);

  Store& store_;
  Accounts& accounts_;
  Recovery& recovery_;
  Leaderboards& leaderboards_;
  ContentFolder& content_;
};

}  // namespace olvex::server
