#pragma once

#include <memory>
#include <optional>

#include "Platform/Net/Address.h"
#include "Protocol/RoomMessages.h"

namespace olvex {

/// One connection to the room service. It never blocks, and says goodbye when it is destroyed.
class RoomLink {
 public:
  enum class State { Connecting, Open, Closed };

  /// The service's host as a numeric address, or empty when it has none. This one does block.
  static std::string Resolve(const std::string& host);

  /// `service.host` is numeric.
  explicit RoomLink(const HostAndPort& service);
  ~RoomLink();

  State GetState() const { return state_; }

  void Send(const protocol::Request& request);
  /// Keeps the connection alive, and gives the next event if one has come.
  std::optional<protocol::Event> Receive();

 private:
  struct Socket;

  std::unique_ptr<Socket> socket_;
  State state_ = State::Connecting;
};

}  // namespace olvex
