#pragma once

#include <map>

#include "Support/FaultProxy.h"
#include "Support/TestServer.h"
#include "journeys/Game.h"

namespace olvex::test {

/// An account on the server, which a test reads and writes behind the game's back.
class Account {
 public:
  /// Cloud records by data key, such as {"0000_PlayerData", {{"BlueBoxFree", 9}}}.
  using Records = std::map<std::string, nlohmann::json>;

  static constexpr const char* kPassword = "correct horse";

  /// Registers NAME@olvex.example, or with `exists` logs in to it.
  Account(std::string serverUrl, const std::string& name, bool exists = false);

  void Write(const Records& records) const;
  /// Null when the key has never been written.
  nlohmann::json Read(const std::string& key) const;
  void Submit(const std::string& statistic, int value) const;
  /// The `data` of any operation.
  nlohmann::json Call(const std::string& operation, nlohmann::json request) const;

  const std::string email;

 private:
  std::string serverUrl_;
  std::string id_;
  std::string ticket_;
};

/// The real server with the built content, behind a proxy that can spoil requests. Declare it before its games.
struct World {
  Account Register(const std::string& name, const Account::Records& records = {}) const;
  /// The driver's options for a device of this world.
  std::vector<std::string> Options(std::vector<std::string> more = {}) const;
  /// `more`, and a setting that gives up a request after three seconds of silence, so that time-outs are quick.
  std::vector<std::string> Impatient(std::vector<std::string> more = {}) const;

  TestServer server{BuildFolder() / "content/server"};
  FaultProxy proxy{server.Url()};
  TempFolder settings;
};

/// Runs the game until more requests that contain `mark` have reached the proxy than `before`.
void UntilAsked(Game& game, const World& world, std::string_view mark, int before = 0);

/// A device that has its songs already and has started up as far as the menu.
struct Guest : Game {
  explicit Guest(const World& world, std::vector<std::string> options = {});
};

/// The same, logged in to a new account that holds `records`.
struct Player : Game {
  explicit Player(const World& world, const Account::Records& records = {}, const std::string& name = "Mirei",
                  std::vector<std::string> options = {});

  Account account;
};

}  // namespace olvex::test
