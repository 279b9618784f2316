/*
 * Speaks HTTP/1.1 over one blocking loopback socket. The first transport error stays in the
 * Socket, where it turns later posts into no-ops and later receives into empty results, so callers
 * need to check only the answers. Answers arrive in the order of the requests, so each Post needs
 * its own Receive.
 */
#include "ServerRun/HttpConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace olvex::bench {

namespace asio = boost::asio;
namespace http = boost::beast::http;

struct HttpConnection::Socket {
  static asio::io_context& Context() {
    static asio::io_context context;
    return context;
  }

  asio::ip::tcp::socket tcp{Context()};
  // Bytes read past the end of one answer wait here for the next, so the buffer must live as long
  // as the connection.
  boost::beast::flat_buffer buffer;
  boost::system::error_code error;
};

HttpConnection::HttpConnection(std::uint16_t port) : socket_(std::make_unique<Socket>()) {
  auto& [tcp, buffer, error] = *socket_;
  tcp.connect({asio::ip::address_v4::loopback(), port}, error);
  if (!error) tcp.set_option(asio::ip::tcp::no_delay(true), error);
}

HttpConnection::HttpConnection(HttpConnection&&) noexcept = default;
HttpConnection::~HttpConnection() = default;

void HttpConnection::Post(const std::string& path, const std::string& ticket, const std::string& body) {
  http::request<http::string_body> request(http::verb::post, path, 11, body);
  request.set("X-Authorization", ticket);
  request.prepare_payload();
  if (!socket_->error) http::write(socket_->tcp, request, socket_->error);
}

std::optional<std::string> HttpConnection::Receive() {
  auto& [tcp, buffer, error] = *socket_;
  http::response<http::string_body> response;
  if (!error) http::read(tcp, buffer, response, error);
  // Another status than 200 gives nothing but leaves `error` clear, so the connection can still
  // carry later calls.
  if (error || response.result() != http::status::ok) return std::nullopt;
  return std::move(response.body());
}

}  // namespace olvex::bench
