#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace olvex::server {

/// Runs the `Lobby` over ENet, on a thread of its own so that no HTTP request can delay a room. It drops a peer that
/// is silent, floods, or sends anything but a request.
class RoomHost {
 public:
  /// `port` 0 takes a free one.
  RoomHost(const std::string& address, std::uint16_t port);
  ~RoomHost();

  std::uint16_t Port() const { return port_; }
  std::string Address() const { return address_ + ':' + std::to_string(port_); }

 private:
  class Pump;

  std::unique_ptr<Pump> pump_;
  std::string address_;
  std::uint16_t port_;
  std::jthread thread_;
};

}  // namespace olvex::server
