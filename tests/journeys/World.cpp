/*
 * Gives the journeys their server-side world: accounts that a test handles directly, options that
 * point a game at the proxy, and games that are already started. Account sends its requests to the
 * server's own address, while games get the proxy's, which is why faults and counts concern the
 * games alone. An account's constructor obtains the id and ticket that its later calls use.
 */
#include "journeys/World.h"

#include <fstream>

namespace olvex::test {

using nlohmann::json;

Account::Account(std::string serverUrl, const std::string& name, bool exists)
    : email(name + "@olvex.example"), serverUrl_(std::move(serverUrl)) {
  // One request body serves both operations. This first call goes out before there is a ticket;
  // the later ones carry the one stored below.
  const json session = Call(exists ? "LoginWithEmailAddress" : "RegisterPlayFabUser",
                            {{"Email", email}, {"Password", kPassword}, {"Username", name}, {"DisplayName", name}});
  id_ = session["PlayFabId"];
  ticket_ = session["SessionTicket"];
}

json Account::Call(const std::string& operation, json request) const {
  const json answer = json::parse(HttpPost(serverUrl_, "/Client/" + operation, request.dump(), ticket_));
  if (answer["code"] != 200) throw std::runtime_error(operation + ": " + answer.dump());
  return answer["data"];
}

void Account::Write(const Records& records) const {
  // Sends one request for each key. The value travels as JSON text inside a string, which Read
  // parses back.
  for (const auto& [key, value] : records) Call("UpdateUserData", {{"Data", {{key, value.dump()}}}});
}

json Account::Read(const std::string& key) const {
  const json data = Call("GetUserData", {{"PlayFabId", id_}})["Data"];
  return data.contains(key) ? json::parse(data[key]["Value"].get<std::string>()) : json();
}

void Account::Submit(const std::string& statistic, int value) const {
  Call("UpdatePlayerStatistics", {{"Statistics", json::array({{{"StatisticName", statistic}, {"Value", value}}})}});
}

Account World::Register(const std::string& name, const Account::Records& records) const {
  Account account(server.Url(), name);
  account.Write(records);
  return account;
}

std::vector<std::string> World::Options(std::vector<std::string> more) const {
  // Only the server address leads through the proxy; the rooms are reached directly, so their
  // traffic is not counted there.
  more.insert(more.end(), {"--server", proxy.Url(), "--rooms", server.RoomsAddress()});
  return more;
}

std::vector<std::string> World::Impatient(std::vector<std::string> more) const {
  const auto file = settings / "impatient.toml";
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // game is given its path.
  std::ofstream(file) << "[server]\nstall_seconds = \"3\"\n";
  more.insert(more.end(), {"--config", file});
  return more;
}

void UntilAsked(Game& game, const World& world, std::string_view mark, int before) {
  // Gives up after 400 waits of 0.05, 20 seconds of the game's time. The assertion below fails the
  // test but returns from this function only, so the caller carries on.
  for (int step = 0; step < 400 && world.proxy.Count(mark) <= before; ++step) game.Do("wait 0.05");
  ASSERT_GT(world.proxy.Count(mark), before) << mark;
}

Guest::Guest(const World& world, std::vector<std::string> options) : Game(world.Options(std::move(options))) {
  InstallSongs();
  Do("boot");
}

Player::Player(const World& world, const Account::Records& records, const std::string& name,
               std::vector<std::string> options)
    : Game(world.Options(std::move(options))), account(world.Register(name, records)) {
  // The base Game is constructed before the account member, so the login can only be given here,
  // when both exist.
  InstallSongs();
  Do("login " + account.email + " " + Account::kPassword + "\nboot");
}

}  // namespace olvex::test
