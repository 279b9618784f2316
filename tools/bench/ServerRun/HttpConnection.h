#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace olvex::bench {

/// One blocking connection to loopback. Sending and receiving are apart, so that one thread can keep many in flight.
class HttpConnection {
 public:
  explicit HttpConnection(std::uint16_t port);
  HttpConnection(HttpConnection&&) noexcept;
  ~HttpConnection();

  void Post(const std::string& path, const std::string& ticket, const std::string& body);
  /// The body of the answer; nothing when it failed in any way.
  std::optional<std::string> Receive();

 private:
  struct Socket;
  std::unique_ptr<Socket> socket_;
};

}  // namespace olvex::bench
