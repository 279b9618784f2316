/*
 * Resets a forgotten password by mail. SendLink stores the hash of a new token and mails the token
 * itself; whoever returns it passes IsLive and then ResetPassword, which uses it up. Expiry is
 * judged by the same query in both, so a token is live only while its row exists and its time has
 * not come.
 */
#include "Accounts/Recovery.h"

#include "Accounts/AccountRules.h"
#include "Accounts/Secrets.h"
#include "Core/Clock.h"
#include "Platform/Core/Log.h"

namespace olvex::server {
namespace {

constexpr std::int64_t kTokenSeconds = 30 * 60;
// Keeps a stranger from filling a player's mailbox.
constexpr int kMaxLiveTokens = 3;

// The three gaps take the public address, the path of the reset page and the token.
constexpr std::string_view kMailText =
    "To choose a new password for your ZORVIK Olvex account, open this link within 30 minutes:\n\n{}{}?token={}\n\n"
    "If you did not ask for it, ignore this mail and nothing will change.\n";

// Gives 0 for a token that is unknown, used or expired.
PlayerId OwnerOf(Database& db, const std::string& token) {
  return db.Number("SELECT player FROM reset_tokens WHERE hash = ? AND expires > ?", HashToken(token), UnixNow());
}

bool StoreToken(Database& db, const std::string& email, const std::string& token) {
  const std::int64_t now = UnixNow();
  // Expired tokens go first, so that the count below covers live ones only.
  db.Execute("DELETE FROM reset_tokens WHERE expires <= ?", now);
  const PlayerId player = db.Number("SELECT id FROM players WHERE email = ?", email);
  // With three live links a fourth request stores nothing, until one of them expires or a reset
  // removes them all.
  if (player == 0 || db.Number("SELECT count(*) FROM reset_tokens WHERE player = ?", player) >= kMaxLiveTokens) {
    return false;
  }
  db.Execute("INSERT INTO reset_tokens VALUES (?, ?, ?)", HashToken(token), player, now + kTokenSeconds);
  return true;
}

}  // namespace

Task<> Recovery::SendLink(std::string email) {
  CheckEmail(email);
  const std::string token = NewToken();
  // An unknown address and a full quota both end here silently, and no link is mailed before its
  // token is stored.
  if (!co_await store_.Write([&](Database& db) { return StoreToken(db, email, token); })) co_return;
  try {
    co_await mailer_.Send(email, "Reset your ZORVIK Olvex password",
                          fmt::format(kMailText, publicUrl_, kResetPath, token));
  } catch (const std::exception& error) {
    // Telling the caller would tell that the address has an account.
    Log::Error("A recovery mail was not sent: {}", error.what());
  }
}

bool Recovery::IsLive(const std::string& token) { return OwnerOf(store_.Reader(), token) != 0; }

Task<bool> Recovery::ResetPassword(std::string token, std::string password) {
  // Spares the cost of a hash for a dead token. It does not settle the matter, since the token may
  // be used or expire during the hashing.
  if (!IsLive(token)) co_return false;
  // Throws before anything is changed, so the same link can be tried again with a better password.
  CheckPassword(password);
  const std::string hash = co_await hashers_.Run([&] { return HashPassword(password); });
  co_return co_await store_.Write([&](Database& db) {
    // Decides for good, in the same write that uses the token up: of two resets with one link, the
    // later finds no owner.
    const PlayerId player = OwnerOf(db, token);
    if (player == 0) return false;
    db.Execute("UPDATE players SET password_hash = ? WHERE id = ?", hash, player);
    db.Execute("DELETE FROM reset_tokens WHERE player = ?", player);
    // Whoever was logged in with the old password has to log in again.
    db.Execute("DELETE FROM tickets WHERE player = ?", player);
    return true;
  });
}

}  // namespace olvex::server
