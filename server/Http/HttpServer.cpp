#include "Http/HttpServer.h"

#include <chrono>
#include <optional>

#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "Http/Seats.h"
#include "Platform/Core/Log.h"

namespace olvex::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using Tcp = asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr auto kReadTime = 20s;
constexpr auto kWriteTime = 120s;
constexpr auto kLingerTime = 2s;
constexpr auto kAcceptPause = 100ms;

using Seat = Seats::Seat;

Request ToRequest(http::request<http::string_body>& message) {
  const std::string_view target = message.target();
  const auto mark = target.find('?');
  const http::verb verb = message.method();
  return {.method = verb == http::verb::get || verb == http::verb::head ? Request::Method::Get
                    : verb == http::verb::post                          ? Request::Method::Post
                                                                        : Request::Method::Other,
          .path = PercentDecoded(target.substr(0, mark)),
          .query = std::string(mark == target.npos ? "" : target.substr(mark + 1)),
          .ticket = std::string(message["X-Authorization"]),
          .body = std::move(message.body())};
}

/// Answers one client's requests in turn. It lives for as long as an operation of its own is pending.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  template <class... StreamArgs>
  Connection(Loop& loop, const HttpServer::Handler& handler, Seat seat, StreamArgs&&... args)
      : loop_(loop), handler_(handler), seat_(std::move(seat)), stream_(std::forward<StreamArgs>(args)...) {}

  void Start() {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      Wire().expires_after(kReadTime);
      stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](auto error) {
        if (!error) self->Read();
      });
    } else {
      Read();
    }
  }

 private:
  beast::tcp_stream& Wire() { return beast::get_lowest_layer(stream_); }
  auto Then(void (Connection::*step)(beast::error_code, std::size_t)) {
    return beast::bind_front_handler(step, this->shared_from_this());
  }

  void Read() {
    parser_.emplace().body_limit(kMaxBodyBytes);
    Wire().expires_after(kReadTime);
    http::async_read(stream_, buffer_, *parser_, Then(&Connection::OnRead));
  }

  void OnRead(beast::error_code error, std::size_t) {
    if (!error) {
      loop_.Start(Answer(this->shared_from_this()));
    } else if (error == http::error::body_limit) {
      Write(Failure({kTooLarge, "The body is too large"}), false);
    } else if (parser_->got_some() && Wire().socket().is_open()) {
      Write(Failure({kInvalidParams, "The request is malformed"}), false);
    }
  }

  static Task<> Answer(std::shared_ptr<Connection> self) {
    auto& message = self->parser_->get();
    const Request request = ToRequest(message);
    Response response;
    try {
      response = co_await self->handler_(request);
    } catch (const ApiError& error) {
      response = Failure(error);
    } catch (const std::exception& error) {
      Log::Error("A request failed: {}", error.what());
      response = Failure({kInternalError, "The server could not do that"});
    }
    self->Write(std::move(response), message.keep_alive());
  }

  void Write(Response response, bool keepAlive) {
    response_ = {static_cast<http::status>(response.status), 11, std::move(response.body)};
    response_.set(http::field::content_type, response.contentType);
    response_.set("X-Content-Type-Options", "nosniff");
    response_.set("Referrer-Policy", "no-referrer");
    response_.keep_alive(keepAlive);
    response_.prepare_payload();
    if (parser_->get().method() == http::verb::head) response_.body().clear();
    Wire().expires_after(kWriteTime);
    http::async_write(stream_, response_, Then(&Connection::OnWritten));
  }

  void OnWritten(beast::error_code error, std::size_t) {
    if (error) return;
    std::string().swap(response_.body());
    if (response_.keep_alive()) return Read();
    Wire().socket().shutdown(Tcp::socket::shutdown_send, error);
    Wire().expires_after(kLingerTime);
    Linger({}, 0);
  }

  // Closing with unread input resets the connection, and the client would lose the answer that says why.
  void Linger(beast::error_code error, std::size_t) {
    if (!error) Wire().async_read_some(buffer_.prepare(16 << 10), Then(&Connection::Linger));
  }

  Loop& loop_;
  const HttpServer::Handler& handler_;
  Seat seat_;
  Stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
};

std::optional<asio::ssl::context> LoadTls(const HttpOptions& options) {
  if (options.certificate.empty()) return std::nullopt;
  asio::ssl::context tls(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  beast::error_code error;
  tls.use_certificate_chain_file(options.certificate, error);
  if (!error) tls.use_private_key_file(options.key, asio::ssl::context::pem, error);
  if (error) throw std::runtime_error("Cannot use the certificate and its key: " + error.message());
  return tls;
}

Tcp::acceptor Listen(asio::io_context& context, const HttpOptions& options) {
  beast::error_code error;
  const auto address = asio::ip::make_address(options.address, error);
  if (error) throw std::runtime_error(options.address + " is not an IP address");
  if (!address.is_loopback() && options.certificate.empty()) {
    throw std::runtime_error("Serving accounts beyond loopback needs --cert and --key");
  }
  try {
    return {context, Tcp::endpoint(address, options.port)};
  } catch (const boost::system::system_error& failure) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {}:{}: {}", options.address, options.port, failure.code().message()));
  }
}

}  // namespace

class HttpServer::Listener {
 public:
  Listener(Loop& loop, const HttpOptions& options, Handler handler)
      : loop_(loop),
        handler_(std::move(handler)),
        tls_(LoadTls(options)),
        acceptor_(Listen(loop.Context(), options)),
        pause_(loop.Context()) {
    Accept();
  }

  std::string Url() const {
    const auto endpoint = acceptor_.local_endpoint();
    const std::string host = endpoint.address().to_string();
    return fmt::format("{}://{}:{}", tls_ ? "https" : "http", endpoint.address().is_v6() ? "[" + host + "]" : host,
                       endpoint.port());
  }

 private:
  void Accept() {
    acceptor_.async_accept(peer_, [this](beast::error_code error, Tcp::socket socket) {
      if (!error) {
        Serve(std::move(socket));
        return Accept();
      }
      // Out of descriptors, most likely: trying again at once would only spin.
      pause_.expires_after(kAcceptPause);
      pause_.async_wait([this](auto) { Accept(); });
    });
  }

  void Serve(Tcp::socket socket) {
    Seat seat = seats_.Take(peer_.address());
    if (seat.IsOneTooMany()) return;
    beast::error_code ignored;
    socket.set_option(Tcp::no_delay(true), ignored);
    if (tls_) {
      std::make_shared<Connection<TlsStream>>(loop_, handler_, std::move(seat), std::move(socket), *tls_)->Start();
    } else {
      std::make_shared<Connection<beast::tcp_stream>>(loop_, handler_, std::move(seat), std::move(socket))->Start();
    }
  }

  Loop& loop_;
  Handler handler_;
  std::optional<asio::ssl::context> tls_;
  Tcp::acceptor acceptor_;
  Tcp::endpoint peer_;
  asio::steady_timer pause_;
  Seats seats_;
};

HttpServer::HttpServer(Loop& loop, const HttpOptions& options, Handler handler)
    : listener_(std::make_unique<Listener>(loop, options, std::move(handler))) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const { return listener_->Url(); }

}  // namespace olvex::server
