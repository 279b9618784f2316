#pragma once

#include <string>

#include "Accounts/LoginThrottle.h"
#include "Accounts/PlayerId.h"
#include "Store/Store.h"

namespace olvex::server {

struct Session {
  PlayerId player = 0;
  std::string ticket;
};

/// Stores a new ticket for `player` and gives it.
std::string IssueTicket(Database& db, PlayerId player);

/// Players, their names and the tickets that prove who they are. Refusals throw `ApiError`.
class Accounts {
 public:
  Accounts(Store& store, Workers& hashers) : store_(store), hashers_(hashers) {}

  Task<Session> Register(std::string email, std::string password, std::string displayName);
  Task<Session> Login(std::string email, std::string password);
  /// Whose ticket it is. Using a ticket gives it another week.
  Task<PlayerId> Authenticate(std::string ticket);

  std::string DisplayName(PlayerId player);
  Task<> Rename(PlayerId player, std::string displayName);

 private:
  void CheckThrottle(const std::string& email) const;

  Store& store_;
  Workers& hashers_;
  LoginThrottle throttle_;
};

}  // namespace olvex::server
