/*
 * Serves the rooms over ENet from a single thread. Run waits for events, Dispatch sorts them, and
 * Receive decodes requests for the lobby, whose answers come back through Send. A peer's
 * incomingPeerID is its slot in ENet's array and serves as its PeerId, so the lobby, the request
 * counts and Send all agree on it. Between events, Sweep drops silent peers and starts the request
 * counts afresh.
 */
#include "Rooms/RoomHost.h"

#include <span>

#include <enet/enet.h>
#include <fmt/format.h>

#include "Platform/Core/Handle.h"
#include "Protocol/Codec.h"
#include "Rooms/Lobby.h"

namespace olvex::server {
namespace {

constexpr std::size_t kMaxPeers = 2048;
constexpr std::size_t kMaxPeersPerAddress = 64;
constexpr std::size_t kMaxWaitingBytes = 256 << 10;
constexpr int kSocketBufferBytes = 4 << 20;
constexpr int kMaxRequestsPerSweep = 500;

// In milliseconds. A live client answers the pings that ENet sends twice a second.
constexpr enet_uint32 kSilence = 8000;
constexpr enet_uint32 kSweepInterval = 1000;
constexpr enet_uint32 kWait = 50;

Handle<ENetHost, enet_host_destroy> Listen(const std::string& address, std::uint16_t port) {
  ENetAddress endpoint{.port = port};
  if (enet_initialize() != 0 || enet_address_set_host_ip(&endpoint, address.c_str()) != 0) {
    throw std::runtime_error("The room service needs an IPv4 address, not " + address);
  }
  // One channel, and 0 for both bandwidths, which ENet takes as no limit.
  Handle<ENetHost, enet_host_destroy> host(enet_host_create(&endpoint, kMaxPeers, 1, 0, 0));
  if (!host) throw std::runtime_error(fmt::format("Cannot listen for rooms on {}:{}", address, port));
  host->maximumPacketSize = protocol::kMaxRequestBytes;
  host->maximumWaitingData = kMaxWaitingBytes;
  if (!address.starts_with("127.")) host->duplicatePeers = kMaxPeersPerAddress;
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
  return host;
}

}  // namespace

class RoomHost::Pump {
 public:
  Pump(const std::string& address, std::uint16_t port) : host_(Listen(address, port)) {}

  std::uint16_t Port() const { return host_->address.port; }

  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      ENetEvent event;
      // An oversized datagram counts as an error here, which is no reason to stop.
      for (int got = enet_host_service(host_.get(), &event, kWait); got > 0;
           got = enet_host_check_events(host_.get(), &event)) {
        Dispatch(event);
      }
      // Unsigned subtraction holds when the millisecond clock wraps: from 4294967000 to 704 is
      // 1000, so a sweep is due.
      if (host_->serviceTime - lastSweep_ >= kSweepInterval) Sweep();
    }
    for (ENetPeer& peer : Peers()) enet_peer_disconnect_now(&peer, 0);
  }

 private:
  std::span<ENetPeer> Peers() const { return {host_->peers, host_->peerCount}; }

  void Dispatch(const ENetEvent& event) {
    ENetPeer& peer = *event.peer;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // Owns the packet, so it is freed on every way out, after Receive has finished with the
      // bytes.
      const Handle<ENetPacket, enet_packet_destroy> packet(event.packet);
      Receive(peer, {reinterpret_cast<const char*>(packet->data), packet->dataLength});
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      lobby_.Disconnect(peer.incomingPeerID);
    } else if (event.data == protocol::kVersion) {
      // ENet's own limit would give up on a client that stalls for five seconds.
      enet_peer_timeout(&peer, 0, kSilence, kSilence);
      // Slots are reused, so the count of the previous client must not carry over.
      requestCounts_[peer.incomingPeerID] = 0;
    } else {
      Drop(peer);
    }
  }

  void Receive(ENetPeer& peer, std::string_view bytes) {
    const auto request = protocol::DecodeRequest(bytes);
    // The 500th request since the last sweep still passes; the 501st drops the peer.
    if (!request || ++requestCounts_[peer.incomingPeerID] > kMaxRequestsPerSweep) return Drop(peer);
    lobby_.Receive(peer.incomingPeerID, *request);
  }

  void Send(PeerId peer, const protocol::Event& event) {
    const std::string bytes = protocol::Encode(event);
    // ENet copies the bytes here, so the string may go when this returns.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // The size limit is meant for what comes in, but ENet holds what goes out to it too.
    host_->maximumPacketSize = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;
    // ENet takes over the packet only on success; otherwise it is still ours to destroy.
    if (enet_peer_send(&Peers()[peer], 0, packet) != 0) enet_packet_destroy(packet);
    host_->maximumPacketSize = protocol::kMaxRequestBytes;
  }

  // ENet notices silence only when a resend falls due, which can be many seconds late.
  void Sweep() {
    lastSweep_ = host_->serviceTime;
    std::ranges::fill(requestCounts_, 0);
    for (ENetPeer& peer : Peers()) {
      // Silence of exactly 8000 ms is still allowed. As sweeps are a second or more apart, a drop
      // can come that much later.
      if (peer.state == ENET_PEER_STATE_CONNECTED && lastSweep_ - peer.lastReceiveTime > kSilence) Drop(peer);
    }
  }

  void Drop(ENetPeer& peer) {
    // This raises no disconnect event, so the lobby has to be told here.
    enet_peer_disconnect_now(&peer, 0);
    lobby_.Disconnect(peer.incomingPeerID);
  }

  Handle<ENetHost, enet_host_destroy> host_;
  // The lambda holds this, so a Pump must not move; RoomHost keeps it behind a pointer.
  Lobby lobby_{[this](PeerId peer, const protocol::Event& event) { Send(peer, event); }};
  std::vector<int> requestCounts_ = std::vector<int>(kMaxPeers);
  enet_uint32 lastSweep_ = 0;
};

// Listening starts on the caller's thread, so a failure throws from here. The thread needs the
// finished pump and comes last.
RoomHost::RoomHost(const std::string& address, std::uint16_t port)
    : pump_(std::make_unique<Pump>(address, port)),
      address_(address),
      port_(pump_->Port()),
      thread_([this](const std::stop_token& stop) { pump_->Run(stop); }) {}

// Defined here because unique_ptr needs the complete Pump to delete it.
RoomHost::~RoomHost() = default;

}  // namespace olvex::server
