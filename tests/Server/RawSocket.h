#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace olvex::test {

/// A TCP connection to a loopback server, for bytes that no HTTP client would send.
class RawSocket {
 public:
  explicit RawSocket(const std::string& url) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(socket_);
      throw std::runtime_error("Cannot connect");
    }
  }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  ~RawSocket() { close(socket_); }

  void Send(const std::string& bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Everything until the server closes the connection.
  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 4096> buffer;
    for (ssize_t size = 0; (size = read(socket_, buffer.data(), buffer.size())) > 0;) bytes.append(buffer.data(), size);
    return bytes;
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

}  // namespace olvex::test
