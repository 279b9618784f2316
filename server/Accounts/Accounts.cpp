/*
 * Registers players, logs them in and recognises them by their tickets. Input is checked first,
 * the slow password work then runs on the hashers, and the result is stored in a Write that looks
 * again at what may have changed during the wait. Failed logins are counted in the throttle, which
 * Login consults before and after verifying. The database holds a ticket's hash, while the ticket
 * itself goes to the client.
 */
#include "Accounts/Accounts.h"

#include "Accounts/AccountRules.h"
#include "Accounts/Secrets.h"
#include "Core/ApiError.h"
#include "Core/Clock.h"

namespace olvex::server {
namespace {

constexpr std::int64_t kTicketSeconds = 7 * 24 * 60 * 60;
// A ticket's use is noted at most this often, so that reading does not become writing.
constexpr std::int64_t kRenewalSeconds = 10 * 60;

// Player 0 with an empty hash stands for an address without an account.
struct Credential {
  PlayerId player = 0;
  std::string passwordHash;
};

Credential FindCredential(Database& db, const std::string& email) {
  Rows row = db.Query("SELECT id, password_hash FROM players WHERE email = ?", email);
  return row.Next() ? Credential{row.Integer(0), row.Text(1)} : Credential{};
}

struct TicketUse {
  PlayerId player;
  std::int64_t lastUsed;
};

// The limit slides with use: a ticket last used exactly 604,800 seconds ago is already refused,
// and IssueTicket deletes from that same second on.
TicketUse FindTicket(Database& db, const std::string& hash, std::int64_t now) {
  Rows row =
      db.Query("SELECT player, last_used FROM tickets WHERE hash = ? AND last_used > ?", hash, now - kTicketSeconds);
  if (!row.Next()) throw ApiError(kNotAuthenticated, "The session ticket is missing, unknown or expired");
  return {row.Integer(0), row.Integer(1)};
}

// Leaves out the asker's own row, so that players can be renamed to the name they already have.
void CheckNameIsFree(Database& db, const std::string& name, PlayerId asker) {
  if (db.Number("SELECT 1 FROM players WHERE display_name = ? AND id != ?", name, asker) != 0) {
    throw ApiError(kNameNotAvailable, "The display name is not available");
  }
}

// One answer for an unknown address and a wrong password, so that it does not tell which addresses
// have accounts.
ApiError WrongCredential() { return {kInvalidEmailOrPassword, "Invalid e-mail address or password"}; }

}  // namespace

std::string IssueTicket(Database& db, PlayerId player) {
  const std::int64_t now = UnixNow();
  std::string ticket = NewToken();
  // Clears out just this player's expired tickets. Live ones stay, so a new login does not end the
  // other sessions.
  db.Execute("DELETE FROM tickets WHERE player = ? AND last_used <= ?", player, now - kTicketSeconds);
  db.Execute("INSERT INTO tickets VALUES (?, ?, ?)", HashToken(ticket), player, now);
  return ticket;
}

// The strings come by value because the coroutine must own them across its waits; the lambdas
// refer to those copies.
Task<Session> Accounts::Register(std::string email, std::string password, std::string displayName) {
  CheckEmail(email);
  CheckPassword(password);
  CheckDisplayName(displayName);
  // Runs after the cheap checks, so that a malformed request costs no hash, and before the write,
  // which is left with quick queries.
  const std::string hash = co_await hashers_.Run([&] { return HashPassword(password); });
  co_return co_await store_.Write([&](Database& db) {
    if (FindCredential(db, email).player != 0) {
      throw ApiError(kEmailAddressNotAvailable, "The e-mail address is not available");
    }
    const PlayerId player = NewPlayerId();
    CheckNameIsFree(db, displayName, player);
    db.Execute("INSERT INTO players (id, email, display_name, password_hash) VALUES (?, ?, ?, ?)", player, email,
               displayName, hash);
    return Session{player, IssueTicket(db, player)};
  });
}

Task<Session> Accounts::Login(std::string email, std::string password) {
  CheckEmail(email);
  CheckThrottle(email);
  const Credential credential = FindCredential(store_.Reader(), email);
  // An unknown address brings an empty hash here. VerifyPassword still does the work and answers
  // false, so the time taken gives nothing away.
  const bool matches = co_await hashers_.Run([&] { return VerifyPassword(credential.passwordHash, password); });
  // Guesses sent all at once have all passed the first check.
  CheckThrottle(email);
  if (!matches) {
    // Reads the clock afresh, since the wait for the hashers may have been long.
    throttle_.RecordFailure(email, LoginThrottle::Clock::now());
    throw WrongCredential();
  }
  throttle_.Forgive(email);
  // A reset during the check changes the stored hash, so the old password earns no ticket after
  // the reset has removed the others.
  co_return co_await store_.Write([&](Database& db) {
    // The password may have been reset while it was being checked.
    if (FindCredential(db, email).passwordHash != credential.passwordHash) throw WrongCredential();
    return Session{credential.player, IssueTicket(db, credential.player)};
  });
}

void Accounts::CheckThrottle(const std::string& email) const {
  if (!throttle_.Allows(email, LoginThrottle::Clock::now())) {
    throw ApiError(kRateLimitExceeded, "Too many failed logins; try again in a minute");
  }
}

Task<PlayerId> Accounts::Authenticate(std::string ticket) {
  const std::int64_t now = UnixNow();
  const std::string hash = HashToken(ticket);
  const TicketUse use = FindTicket(store_.Reader(), hash, now);
  // A use 9 minutes after the last noted one writes nothing, and one after 11 minutes does. A
  // ticket can therefore lapse up to 10 minutes short of a week after its true last use.
  if (now - use.lastUsed > kRenewalSeconds) {
    co_await store_.Write(
        [&](Database& db) { db.Execute("UPDATE tickets SET last_used = ? WHERE hash = ?", now, hash); });
  }
  co_return use.player;
}

std::string Accounts::DisplayName(PlayerId player) {
  Rows row = store_.Reader().Query("SELECT display_name FROM players WHERE id = ?", player);
  // An unknown player has an empty name.
  return row.Next() ? row.Text(0) : "";
}

Task<> Accounts::Rename(PlayerId player, std::string displayName) {
  CheckDisplayName(displayName);
  co_await store_.Write([&](Database& db) {
    CheckNameIsFree(db, displayName, player);
    db.Execute("UPDATE players SET display_name = ? WHERE id = ?", displayName, player);
  });
}

}  // namespace olvex::server
