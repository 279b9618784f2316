/*
 * Feeds fuzz input to the server in two ways: as HTTP requests over a loopback socket, and as room
 * messages handed straight to a lobby. The HTTP side keeps one server, with one registered player,
 * for the whole process, while each room message gets a fresh lobby. A status of 500 or an event
 * that cannot be decoded again is thrown as a logic_error.
 */
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <unistd.h>

#include "Protocol/Codec.h"
#include "Rooms/Lobby.h"
#include "Server.h"
#include "fuzz/Targets.h"

namespace olvex::fuzz {
namespace {

namespace asio = boost::asio;

/// The whole server in this process, with one player, reached through its real socket.
class RunningServer {
 public:
  // The members below are ready before this body runs, so the server can already be called to
  // register the player.
  RunningServer() {
    const std::string body = R"({"Email":"a@b.example","Password":"secret1","Username":"abc","DisplayName":"abc"})";
    const std::string answer = Exchange(
        fmt::format("POST /Client/RegisterPlayFabUser HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    // The answer still has its headers, so parsing starts at the first brace.
    ticket = nlohmann::json::parse(answer.substr(answer.find('{')))["data"]["SessionTicket"];
  }

  std::string Exchange(std::string_view request) {
    asio::ip::tcp::socket socket(loop_.Context());
    // The fuzzer's timer signal can interrupt the connection, which is then made again on a new socket.
    boost::system::error_code error;
    for (socket.connect(Address(), error); error == asio::error::interrupted; socket.connect(Address(), error)) {
      socket = asio::ip::tcp::socket(loop_.Context());
    }
    if (error) throw boost::system::system_error(error);
    // Lingering for zero seconds makes the close a reset, which leaves no socket in TIME_WAIT.
    // Many thousands of runs would otherwise use up the local ports.
    socket.set_option(asio::socket_base::linger(true, 0));
    asio::write(socket, asio::buffer(request));
    // Ending the sending side tells the server that no more will come, even if the request
    // promised a longer body.
    socket.shutdown(asio::socket_base::shutdown_send);
    std::string answer;
    bool closed = false;
    // The server runs on this same loop and thread, so a blocking read would wait for an answer
    // that nobody could produce. Running the loop serves both ends until the connection closes or
    // fails.
    asio::async_read(socket, asio::dynamic_buffer(answer), [&](auto, size_t) { closed = true; });
    while (!closed) loop_.Context().run_one();
    return answer;
  }

  std::string ticket;

 private:
  struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    // The process id keeps fuzzers that run side by side out of each other's files.
    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("olvex-fuzz-{}", getpid());
  };

  asio::ip::tcp::endpoint Address() const { return {asio::ip::address_v4::loopback(), port_}; }

  std::uint16_t Port() const {
    const std::string url = nlohmann::json::parse(server_.Addresses())["http"];
    return std::stoi(url.substr(url.rfind(':') + 1));
  }

  // The order matters: the server needs the folder and the loop, and the port is asked of the
  // server. Destruction goes the other way, so the folder is removed last.
  Folder folder_;
  server::Loop loop_;
  server::Server server_{loop_,
                         {.content = folder_.path,
                          .database = folder_.path / "db",
                          .roomsAddress = "127.0.0.1",
                          .mail = {.outbox = folder_.path / "outbox"}}};
  std::uint16_t port_ = Port();
};

}  // namespace

/// "OPERATION\nBODY" is sent as a call with a good ticket; anything that begins with a method is sent as it is.
void Http(std::string_view bytes) {
  static RunningServer server;
  // Without a newline the whole input is the operation and the body is empty.
  const size_t end = std::min(bytes.find('\n'), bytes.size());
  const std::string answer = server.Exchange(
      bytes.starts_with("GET") || bytes.starts_with("POST")
          ? std::string(bytes)
          : fmt::format("POST /Client/{} HTTP/1.1\r\nX-Authorization: {}\r\nContent-Length: {}\r\n\r\n{}",
                        bytes.substr(0, end), server.ticket, bytes.size() - end, bytes.substr(end)));
  if (answer.starts_with("HTTP/1.1 500")) throw std::logic_error("The server failed on a request");
}

/// Each member of a room of two sends the message, as does a stranger.
void RoomMessage(std::string_view bytes) {
  // The same bytes are also tried as an event, just to see that decoding copes with them.
  protocol::DecodeEvent(bytes);
  const auto request = protocol::DecodeRequest(bytes);
  if (!request) return;
  server::Lobby lobby([](server::PeerId, const protocol::Event& event) {
    if (!protocol::DecodeEvent(protocol::Encode(event))) throw std::logic_error("The service sent what cannot be read");
  });
  lobby.Receive(1, protocol::CreateRoom{"1234"});
  lobby.Receive(2, protocol::JoinRoom{"1234"});
  for (const server::PeerId peer : {1, 2, 3}) lobby.Receive(peer, *request);
  // With its creator gone, the room gets the request once more from the member who is left.
  lobby.Disconnect(1);
  lobby.Receive(2, *request);
}

}  // namespace olvex::fuzz
