/*
 * Takes the address from the settings if it parses, and otherwise joins the host of the server's
 * URL with the port its status reports. The host is then resolved in the background, because that
 * call blocks.
 */
#include "Platform/Rooms/RoomServiceAddress.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Rooms/RoomLink.h"
#include "Platform/Task/Background.h"

namespace olvex {
namespace {

constexpr double kTimeoutSeconds = 5;

Task<std::optional<HostAndPort>> AskServer(std::string url) {
  const HttpResponse status = co_await HttpClient::Get(url + "/status", kTimeoutSeconds);
  try {
    co_return HostAndPort{HostOfUrl(url),
                          nlohmann::json::parse(status.body).at("data").at("RoomsPort").get<std::uint16_t>()};
  } catch (const nlohmann::json::exception&) {
    // A body that is not JSON, or lacks the port, counts as no service.
    co_return std::nullopt;
  }
}

Task<std::string> Resolve(const std::string& host) {
  // The host is captured by value, as the work may outlast the caller's reference.
  return InBackground([host] { return RoomLink::Resolve(host); });
}

}  // namespace

Task<HostAndPort> FindRoomService() {
  auto service = ParseHostAndPort(Settings::Instance().roomsAddress);
  if (!service) service = co_await AskServer(Settings::Instance().serverUrl);
  if (!service) co_return {};
  service->host = co_await Resolve(service->host);
  co_return *service;
}

}  // namespace olvex
