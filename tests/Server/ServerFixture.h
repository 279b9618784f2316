/*
 * Runs a server and an HTTP client in the test's own process and drives both sides of a call from
 * one loop. Requests become tasks that `loop` runs while it polls the client, and the helpers for
 * named operations go through `Post`. A `Player` carries the ticket that later calls send as their
 * caller.
 */
#pragma once

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"
#include "Support/TaskRunner.h"
#include "Support/TestServer.h"

namespace olvex::test {

using Json = nlohmann::json;

/// The real server, spoken to in its wire form.
class ServerFixture : public testing::Test {
 protected:
  struct Player {
    std::string id;
    std::string ticket;
  };

  ServerFixture() {
    loop.poll = [this] { http.Poll(); };
  }

  HttpResponse Get(const std::string& path) { return loop.Run(HttpClient::Get(server.Url() + path)); }
  HttpResponse Post(const std::string& path, const std::string& body, const std::string& ticket = "") {
    return loop.Run(Request(path, body, ticket));
  }
  Task<HttpResponse> Request(const std::string& path, const std::string& body, const std::string& ticket) {
    return HttpClient::Send({.url = server.Url() + path, .body = body, .headers = {"X-Authorization: " + ticket}});
  }

  /// The data of a call that must succeed.
  Json Call(const std::string& operation, const Json& body, const Player& caller = {}) {
    const HttpResponse response = Post("/Client/" + operation, body.dump(), caller.ticket);
    if (!response.Ok()) throw std::runtime_error(operation + ": " + response.error + ' ' + response.body);
    return Json::parse(response.body).at("data");
  }

  /// 0 when the call succeeds.
  int ErrorOf(const std::string& operation, const Json& body, const Player& caller = {}) {
    // The status is not looked at, so a refusal is read like any other answer, but the body must
    // be JSON or the parse throws.
    return Json::parse(Post("/Client/" + operation, body.dump(), caller.ticket).body).value("errorCode", 0);
  }

  // `Register` uses the default password, so a test can rebuild a player's credentials from the
  // name alone.
  static Json Credential(const std::string& name, const std::string& password = "open sesame") {
    return {{"Email", name + "@example.org"}, {"Password", password}, {"DisplayName", name}};
  }

  Player Register(const std::string& name) {
    const Json session = Call("RegisterPlayFabUser", Credential(name));
    return {session.at("PlayFabId"), session.at("SessionTicket")};
  }

  static std::string Slurp(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A missing or empty file gives an empty string, not an error.
    bytes << std::ifstream(file).rdbuf();
    return bytes.str();
  }

  /// The bytes of the database and its log.
  std::string StoredBytes() const {
    // Recent writes may still be in the log alone, so a search of the main file could miss them.
    return Slurp(server.DatabaseFile()) + Slurp(server.DatabaseFile().string() + "-wal");
  }

  const Json kNothing = Json::object();
  TaskRunner loop;
  Settings settings;
  HttpClient http;
  TestServer server;
};

}  // namespace olvex::test
