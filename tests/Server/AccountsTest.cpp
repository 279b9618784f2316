/*
 * Drives a running server over HTTP through the life of an account: registration, login, tickets,
 * renames and password recovery. Where time has to pass, the tests open the server's own database
 * file and move the stored times back instead of waiting. Recovery mail is picked up as files from
 * a folder beside that database, and the token in it is posted back as a form. The throttle is
 * tested as a plain object, with the time handed in.
 */
#include "Accounts/LoginThrottle.h"
#include "Server/ServerFixture.h"
#include "Store/Database.h"

namespace olvex::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class Accounts : public ServerFixture {
 protected:
  std::filesystem::path Outbox() const { return server.DatabaseFile().parent_path() / "outbox"; }

  // Empties the outbox first, so that the one file found afterwards is the mail just asked for.
  // The account must exist: for an unknown address no outbox appears, and the iterator would
  // throw. The token is the 64 characters that follow the link.
  std::string MailedToken(const std::string& name) {
    std::filesystem::remove_all(Outbox());
    Call("SendAccountRecoveryEmail", Credential(name));
    const std::string mail = Slurp(*std::filesystem::directory_iterator(Outbox()));
    const std::string link = server.Url() + "/account/reset?token=";
    return mail.substr(mail.find(link) + link.size(), 64);
  }

  // The password goes into the form body as it is, so a caller passes it already form-encoded.
  bool Reset(const std::string& token, const std::string& password) {
    return Post("/account/reset", "token=" + token + "&password=" + password).Ok();
  }
};

TEST_F(Accounts, RegistrationRefusesWhatIsTakenOrOutOfBounds) {
  Register("mio");
  // Each case spoils one member of a request that is otherwise good, so the code can be laid to
  // that member. The names show that length is counted in characters, not bytes: nine Japanese
  // characters take 27 bytes and pass, while 26 letters do not. The accepted case stands last
  // because it registers the player that the others merely attempt. A line break in an address
  // could add a header to a mail, and a leading dash could pass for an option of the mail command.
  const std::tuple<const char*, Json, int> cases[] = {
      {"Email", "MIO@example.org", 1006},
      {"DisplayName", "mio", 1058},
      {"Email", "no address", 1000},
      {"Email", "a@b\nBcc: c", 1000},
      {"Email", "-f@example.org", 1000},
      {"Password", "12345", 1000},
      {"Password", std::string(101, 'x'), 1000},
      {"Password", 123456, 1000},
      {"DisplayName", "花筏", 1000},
      {"DisplayName", std::string(26, 'x'), 1000},
      {"DisplayName", "九文字の長い名前だ", 0},
  };
  for (const auto& [member, value, code] : cases) {
    Json request = Credential("aoi");
    request[member] = value;
    EXPECT_EQ(ErrorOf("RegisterPlayFabUser", request), code) << request;
  }
}

TEST_F(Accounts, ALoginFindsTheSamePlayerAndNoSecretIsStored) {
  const Player mio = Register("mio");
  EXPECT_EQ(Call("LoginWithEmailAddress", Credential("MIO"))["PlayFabId"], mio.id);
  // Finding the hash first shows that the searched bytes do hold the account, without which the
  // two checks for absence would prove nothing.
  EXPECT_THAT(StoredBytes(), HasSubstr("$argon2id$v=19$m=19456,t=2"));
  EXPECT_THAT(StoredBytes(), Not(HasSubstr("open sesame")));
  EXPECT_THAT(StoredBytes(), Not(HasSubstr(mio.ticket)));
}

TEST_F(Accounts, AWrongPasswordLooksLikeAnUnknownAddressAndGuessingIsStopped) {
  Register("mio");
  const HttpResponse wrong = Post("/Client/LoginWithEmailAddress", Credential("mio", "a guess").dump());
  EXPECT_THAT(wrong.body, HasSubstr("1142"));
  // Whole bodies are compared, since any difference would tell a caller which addresses have an
  // account.
  EXPECT_EQ(wrong.body, Post("/Client/LoginWithEmailAddress", Credential("nobody").dump()).body);

  // The number of guesses let through is left open; the bound of 20 only keeps the loop from
  // running forever if the refusal never comes.
  int guesses = 0;
  while (ErrorOf("LoginWithEmailAddress", Credential("mio", "a guess")) != 1199) ASSERT_LT(++guesses, 20);
}

TEST(LoginThrottle, ThePauseGrowsAndEndsWithASuccess) {
  server::LoginThrottle throttle;
  const auto now = server::LoginThrottle::Clock::now();
  // Runs one time more than the free failures, so the last one is the first to cost a pause. That
  // pause is longer than one second and over after two, and "A@b" counts as the same address.
  for (int i = 0; i <= server::LoginThrottle::kFreeFailures; ++i) throttle.RecordFailure("a@b", now);
  EXPECT_FALSE(throttle.Allows("A@b", now + 1s));
  EXPECT_TRUE(throttle.Allows("a@b", now + 2s));
  EXPECT_TRUE(throttle.Allows("other@b", now));
  // One more failure stretches the pause past three seconds from the same moment.
  throttle.RecordFailure("a@b", now);
  EXPECT_FALSE(throttle.Allows("a@b", now + 3s));
  throttle.Forgive("a@b");
  EXPECT_TRUE(throttle.Allows("a@b", now));
}

TEST_F(Accounts, ATicketLastsAWeekFromItsLastUse) {
  const Player mio = Register("mio");
  server::Database db(server.DatabaseFile());
  // The second six shows that use renews a ticket: without that, it would have been idle for 12
  // days by then and be refused. Eight days without use are more than a week, so the last call
  // fails.
  for (const auto& [idleDays, code] : {std::pair(6, 0), {6, 0}, {8, 1074}}) {
    db.Execute("UPDATE tickets SET last_used = last_used - ?", idleDays * 86400);
    EXPECT_EQ(ErrorOf("GetUserData", kNothing, mio), code);
  }
  EXPECT_EQ(ErrorOf("GetUserData", kNothing), 1074);
}

TEST_F(Accounts, ARenameKeepsNamesUnique) {
  const Player mio = Register("mio");
  Register("aoi");
  EXPECT_EQ(ErrorOf("UpdateUserTitleDisplayName", {{"DisplayName", "aoi"}}, mio), 1058);
  // A player's own name does not count as taken.
  EXPECT_EQ(ErrorOf("UpdateUserTitleDisplayName", {{"DisplayName", "mio"}}, mio), 0);
  // Quote and comment marks would break a statement they were pasted into, so the name has to come
  // back unchanged.
  Call("UpdateUserTitleDisplayName", {{"DisplayName", "'); --"}}, mio);
  EXPECT_EQ(Call("GetPlayerProfile", {{"PlayFabId", mio.id}}, mio)["PlayerProfile"]["DisplayName"], "'); --");
}

TEST_F(Accounts, AMailedLinkResetsThePasswordOnceAndEndsOldTickets) {
  const Player mio = Register("mio");
  const std::string token = MailedToken("mio");
  EXPECT_THAT(Get("/account/reset?token=" + token).body, HasSubstr("type=\"password\""));
  // Neither opening the link nor a refused password may use up the token, or the next reset would
  // fail. The one that succeeds does use it up.
  EXPECT_FALSE(Reset(token, "short"));
  EXPECT_TRUE(Reset(token, "new+one%21"));
  EXPECT_FALSE(Reset(token, "another"));

  EXPECT_EQ(ErrorOf("GetUserData", kNothing, mio), 1074);
  EXPECT_EQ(ErrorOf("LoginWithEmailAddress", Credential("mio")), 1142);
  // The form's "new+one%21" decodes to "new one!", which is what the player types from now on.
  EXPECT_EQ(ErrorOf("LoginWithEmailAddress", Credential("mio", "new one!")), 0);
}

TEST_F(Accounts, ALinkExpiresAndAStrangerGetsNone) {
  Call("SendAccountRecoveryEmail", Credential("nobody"));
  EXPECT_FALSE(exists(Outbox()));

  Register("mio");
  const std::string token = MailedToken("mio");
  // Taking 30 minutes off the expiry is enough to end a fresh link, so it lives no longer than
  // that.
  server::Database(server.DatabaseFile()).Execute("UPDATE reset_tokens SET expires = expires - 30 * 60");
  EXPECT_FALSE(Reset(token, "too late"));
}

TEST_F(Accounts, TheMailCommandGetsTheRecipientAndTheMail) {
  const TempFolder folder;
  // The script writes its arguments and then the mail from its input to one log named after
  // itself, "sendmail.log".
  std::ofstream(folder / "sendmail") << "#!/bin/sh\n{ echo \"$@\"; cat; } > \"$0.log\"\n";
  permissions(folder / "sendmail", std::filesystem::perms::owner_all);
  // The public address ends in a slash, yet the mailed link must not contain a double one.
  const TestServer mailing({}, {"--mail-command", folder / "sendmail", "--public-url", "https://olvex.example/"});

  loop.Run(HttpClient::PostJson(mailing.Url() + "/Client/RegisterPlayFabUser", Credential("mio").dump()));
  loop.Run(HttpClient::Send({.url = mailing.Url() + "/account/recover", .body = "email=mio%40example.org"}));
  EXPECT_THAT(Slurp(folder / "sendmail.log"), testing::StartsWith("-i mio@example.org\n"));
  EXPECT_THAT(Slurp(folder / "sendmail.log"), HasSubstr("https://olvex.example/account/reset?token="));
}

}  // namespace
}  // namespace olvex::test
