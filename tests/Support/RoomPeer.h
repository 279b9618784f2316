#pragma once

#include <chrono>
#include <deque>
#include <stdexcept>
#include <thread>

#include "Platform/Rooms/RoomLink.h"

namespace olvex::test {

/// Another device in the room service, which speaks the bare protocol.
class RoomPeer {
 public:
  explicit RoomPeer(const std::string& address) : link_(ParseHostAndPort(address).value()) {
    Until([this] { return link_.GetState() == RoomLink::State::Open; });
  }

  /// Takes in what has come, without waiting.
  void Poll() {
    while (auto event = link_.Receive()) events_.push_back(std::move(*event));
  }

  /// Returns once the service has dealt with the request, unless it is a stream.
  void Send(const protocol::Request& request) {
    link_.Send(request);
    if (std::holds_alternative<protocol::StreamObject>(request)) return;
    Until([this] { return std::erase_if(events_, Is<protocol::Handled>) > 0; });
  }

  /// The next event, which must be a `T`.
  template <class T>
  T Next() {
    Until([this] { return !events_.empty(); });
    const protocol::Event event = std::move(events_.front());
    events_.pop_front();
    return std::get<T>(event);
  }

  /// The next `T`, past any other events.
  template <class T>
  T SkipTo() {
    Until([this] {
      while (!events_.empty() && !Is<T>(events_.front())) events_.pop_front();
      return !events_.empty();
    });
    return Next<T>();
  }

 private:
  template <class T>
  static bool Is(const protocol::Event& event) {
    return std::holds_alternative<T>(event);
  }

  void Until(const auto& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (Poll(); !condition(); Poll()) {
      if (link_.GetState() == RoomLink::State::Closed || std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("The room service did not answer");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  RoomLink link_;
  std::deque<protocol::Event> events_;
};

}  // namespace olvex::test
