#include <chrono>
#include <string>

#include <enet/enet.h>
#include <gtest/gtest.h>

#include "Platform/Core/Handle.h"
#include "Protocol/Codec.h"
#include "Rooms/RoomHost.h"

namespace olvex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Clients that all come from one address and speak ENet directly, to count what the room service lets through.
class Crowd {
 public:
  Crowd(std::uint16_t port, std::size_t size) : host_(enet_host_create(nullptr, size, 1, 0, 0)) {
    enet_address_set_host_ip(&address_, "127.0.0.1");
    address_.port = port;
  }

  ENetPeer& Connect() { return *enet_host_connect(host_.get(), &address_, 1, protocol::kVersion); }

  /// Services the host for `time` or until `done`, counting what comes in.
  void Serve(std::chrono::milliseconds time, const auto& done) {
    for (const auto end = Clock::now() + time; !done() && Clock::now() < end;) {
      ENetEvent event;
      while (enet_host_service(host_.get(), &event, 5) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++disconnected;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          const Handle<ENetPacket, enet_packet_destroy> packet(event.packet);
          const auto decoded = protocol::DecodeEvent({reinterpret_cast<const char*>(packet->data), packet->dataLength});
          if (decoded && std::holds_alternative<protocol::Handled>(*decoded)) ++handled;
        }
      }
    }
  }

  void Send(ENetPeer& peer, const protocol::Request& request) {
    const std::string bytes = protocol::Encode(request);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
  }

  int connected = 0;
  int disconnected = 0;
  int handled = 0;

 private:
  Handle<ENetHost, enet_host_destroy> host_;
  ENetAddress address_{};
};

TEST(RoomLimits, OneAddressGetsSixtyFourConnectionsUnlessTheServiceListensOnLoopback) {
  constexpr int kCap = 64;
  for (const auto& [listen, expected] : {std::pair{"0.0.0.0", kCap}, std::pair{"127.0.0.1", kCap + 6}}) {
    const server::RoomHost rooms(listen, 0);
    Crowd crowd(rooms.Port(), kCap + 6);
    for (int i = 0; i < kCap + 6; ++i) crowd.Connect();
    crowd.Serve(10s, [&] { return crowd.connected >= expected; });
    // The ones turned away hear nothing at all, so give them a moment to be wrongly let in.
    crowd.Serve(1s, [] { return false; });
    EXPECT_EQ(crowd.connected, expected) << listen;
  }
}

TEST(RoomLimits, ABusyClientIsServedAndAFloodIsCutOff) {
  const server::RoomHost rooms("127.0.0.1", 0);
  Crowd crowd(rooms.Port(), 2);
  ENetPeer& busy = crowd.Connect();
  ENetPeer& quiet = crowd.Connect();
  crowd.Serve(10s, [&] { return crowd.connected == 2; });
  ASSERT_EQ(crowd.connected, 2);

  constexpr int kBurst = 400;
  for (int i = 0; i < kBurst; ++i) crowd.Send(busy, protocol::SetPlayerProperties{{{"Score", i}}});
  crowd.Serve(20s, [&] { return crowd.handled == kBurst; });
  EXPECT_EQ(crowd.handled, kBurst);
  EXPECT_EQ(crowd.disconnected, 0);

  // However the burst falls across the service's one-second counts, one of them is over its limit.
  for (int i = 0; i < 5 * kBurst; ++i) crowd.Send(busy, protocol::SetPlayerProperties{{{"Score", i}}});
  crowd.Serve(20s, [&] { return crowd.disconnected > 0; });
  EXPECT_EQ(crowd.disconnected, 1);
  EXPECT_EQ(busy.state, ENET_PEER_STATE_DISCONNECTED);

  const int before = crowd.handled;
  crowd.Send(quiet, protocol::SetPlayerProperties{{{"Score", 1}}});
  crowd.Serve(10s, [&] { return crowd.handled > before; });
  EXPECT_EQ(crowd.handled, before + 1) << "the other client is still served";
}

}  // namespace
}  // namespace olvex
