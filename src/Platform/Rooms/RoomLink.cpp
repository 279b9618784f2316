/*
 * Carries encoded requests and events over ENet, with one peer and one channel. The constructor
 * only begins to connect; the state turns Open inside Receive, which therefore has to be called
 * regularly even when no event is expected. Failures are not thrown but leave the state Closed,
 * which is final.
 */
#include "Platform/Rooms/RoomLink.h"

#include <array>

#include <enet/enet.h>

#include "Platform/Core/Handle.h"
#include "Protocol/Codec.h"

namespace olvex {
namespace {

constexpr enet_uint32 kMinTimeoutMilliseconds = 5000;
constexpr enet_uint32 kMaxTimeoutMilliseconds = 7000;
constexpr std::size_t kMaxEventBytes = 8 << 20;

}  // namespace

struct RoomLink::Socket {
  Handle<ENetHost, enet_host_destroy> host;
  ENetPeer* peer = nullptr;
};

std::string RoomLink::Resolve(const std::string& host) {
  ENetAddress address{};
  std::array<char, 64> numeric{};
  if (enet_address_set_host(&address, host.c_str()) != 0) return {};
  return enet_address_get_host_ip(&address, numeric.data(), numeric.size()) == 0 ? numeric.data() : "";
}

RoomLink::RoomLink(const HostAndPort& service) : socket_(std::make_unique<Socket>()) {
  auto& [host, peer] = *socket_;
  ENetAddress address{.port = service.port};
  if (enet_initialize() == 0 && enet_address_set_host_ip(&address, service.host.c_str()) == 0) {
    host.reset(enet_host_create(nullptr, 1, 1, 0, 0));
  }
  if (host) peer = enet_host_connect(host.get(), &address, 1, protocol::kVersion);
  if (peer == nullptr) {
    state_ = State::Closed;
    return;
  }
  host->maximumPacketSize = kMaxEventBytes;
  // The 0 keeps ENet's default retry limit. A reliable packet left unacknowledged drops the peer
  // after 7 seconds at the latest, or from 5 seconds on once the retries have backed off far
  // enough.
  enet_peer_timeout(peer, 0, kMinTimeoutMilliseconds, kMaxTimeoutMilliseconds);
}

RoomLink::~RoomLink() {
  if (socket_->peer != nullptr) enet_peer_disconnect_now(socket_->peer, 0);
}

void RoomLink::Send(const protocol::Request& request) {
  if (state_ != State::Open) return;
  const std::string bytes = protocol::Encode(request);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // The service would never acknowledge a larger request, and all that follow would wait behind it.
  if (bytes.size() > protocol::kMaxRequestBytes || enet_peer_send(socket_->peer, 0, packet) != 0) {
    // ENet takes over the packet only when enet_peer_send succeeds, so here it still has to be
    // freed.
    enet_packet_destroy(packet);
    state_ = State::Closed;
    return;
  }
  enet_host_flush(socket_->host.get());
}

std::optional<protocol::Event> RoomLink::Receive() {
  ENetEvent event;
  // The state is tested first because a failed constructor leaves host null and the state Closed.
  // Connects and disconnects only change the state, and an event that cannot be decoded closes the
  // link.
  while (state_ != State::Closed && enet_host_service(socket_->host.get(), &event, 0) > 0) {
    if (event.type != ENET_EVENT_TYPE_RECEIVE) {
      state_ = event.type == ENET_EVENT_TYPE_CONNECT ? State::Open : State::Closed;
      continue;
    }
    const Handle<ENetPacket, enet_packet_destroy> packet(event.packet);
    if (auto decoded = protocol::DecodeEvent({reinterpret_cast<const char*>(packet->data), packet->dataLength})) {
      return decoded;
    }
    state_ = State::Closed;
  }
  return std::nullopt;
}

}  // namespace olvex
