#pragma once

#include <filesystem>
#include <string>

#include "Backend/ClientApi.h"
#include "Http/HttpServer.h"
#include "Rooms/RoomHost.h"
#include "ScoreTool/ScoreTool.h"

namespace olvex::server {

struct ServerOptions {
  std::filesystem::path content;
  std::filesystem::path database;
  HttpOptions http;
  std::string roomsAddress;
  std::uint16_t roomsPort = 0;
  /// The address that links in mails and news point to. Empty: the one listened on.
  std::string publicUrl;
  MailOptions mail;
};

/// Every service, put together and listening. It answers while its loop runs.
class Server {
 public:
  Server(Loop& loop, const ServerOptions& options);

  /// Where it listens, as one line of JSON.
  std::string Addresses() const;

 private:
  Task<Response> Route(const Request& request);

  HttpServer http_;
  RoomHost rooms_;
  std::string publicUrl_;
  Store store_;
  Workers hashers_;
  Mailer mailer_;
  ContentFolder content_;
  Accounts accounts_{store_, hashers_};
  Recovery recovery_{store_, hashers_, mailer_, publicUrl_};
  Leaderboards leaderboards_{store_};
  ScoreTool scoreTool_{store_, hashers_};
  ClientApi api_{store_, accounts_, recovery_, leaderboards_, content_};
};

}  // namespace olvex::server
