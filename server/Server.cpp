/*
 * Builds the services in dependency order and sends each HTTP request to the one that answers it.
 * `Route` tests the path from the most specific case to the least, and falls back to a 404.
 */
#include "Server.h"

#include <algorithm>

#include "Accounts/RecoveryPages.h"

namespace olvex::server {
namespace {

constexpr std::string_view kApiPrefix = "/Client/";

// Half the hardware threads, within 1 to 4: 16 threads give 4 hashers, 2 give 1. The lower bound
// also covers `hardware_concurrency` returning 0 when the count is unknown.
unsigned HasherCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U); }

Task<Response> Immediately(Response response) { co_return response; }

}  // namespace

// Members are built in the order the class declares them, so `http_` can already tell its URL when
// `publicUrl_` falls back to it, and `publicUrl_` is set before `content_` takes it.
Server::Server(Loop& loop, const ServerOptions& options)
    : http_(loop, options.http, [this](const Request& request) { return Route(request); }),
      rooms_(options.roomsAddress, options.roomsPort),
      publicUrl_(options.publicUrl.empty() ? http_.Url() : options.publicUrl),
      store_(loop, options.database),
      hashers_(loop, HasherCount()),
      mailer_(loop, options.mail),
      content_(loop, options.content, publicUrl_) {}

std::string Server::Addresses() const { return Json{{"http", http_.Url()}, {"rooms", rooms_.Address()}}.dump(); }

Task<Response> Server::Route(const Request& request) {
  const std::string_view path = request.path;
  if (request.method == Request::Method::Other) return Immediately({.status = 405, .body = "Method not allowed\n"});
  if (path == "/status") return Immediately(Success({{"RoomsPort", rooms_.Port()}}));
  if (path == kRecoverPath) return RecoverPage(recovery_, request);
  if (path == kResetPath) return ResetPage(recovery_, request);
  // This takes every GET that is left, so the two account pages must be matched above it, and the
  // routes below see no GET.
  if (request.method == Request::Method::Get) return content_.Get(request);
  if (path.starts_with(kApiPrefix)) return api_.Handle(path.substr(kApiPrefix.size()), request);
  if (path == "/user_bulk.php") return scoreTool_.StoreUser(request);
  if (path == "/score_bulk.php") return scoreTool_.StoreScores(request);
  return Immediately(NotFound());
}

}  // namespace olvex::server
