/*
 * Accepts the game's connections on a loopback port, passes each request to the real server and
 * spoils the ones that match a rule. One thread accepts and starts another for each connection,
 * which reads one request, asks `Judge` for a fault, answers and closes. The rules and the record
 * of requests are shared between these threads and the test, under `mutex_`. `HttpPost` uses the
 * same helpers to reach a server directly.
 */
#include "Support/FaultProxy.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace olvex::test {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

sockaddr_in Loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

void SendAll(int socket, std::string_view bytes) {
  // One `send` may take only part of the bytes, so the rest is sent again until none is left. An
  // error ends the loop quietly, as when the client has hung up.
  for (ssize_t sent = 0; !bytes.empty() && (sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL)) > 0;) {
    bytes.remove_prefix(sent);
  }
}

bool ReceiveMore(int socket, std::string& bytes) {
  std::array<char, 65536> buffer;
  const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
  if (count > 0) bytes.append(buffer.data(), count);
  return count > 0;
}

/// A request or an answer: its head, and as much body as the head announces.
std::string ReceiveMessage(int socket) {
  constexpr std::string_view kLength = "Content-Length: ";
  std::string message;
  while (message.find(kHeadEnd) == std::string::npos) {
    if (!ReceiveMore(socket, message)) return {};
  }
  const size_t head = message.find(kHeadEnd) + kHeadEnd.size();
  const size_t field = message.find(kLength);
  // A missing field is `npos`, which is not below `head`, so the body counts as empty. The same
  // test ignores a match inside the body.
  const size_t body = field < head ? std::stoul(message.substr(field + kLength.size(), 20)) : 0;
  while (message.size() < head + body && ReceiveMore(socket, message)) continue;
  return message;
}

// An unreachable server gives an empty answer, which `Serve` turns into a closed connection.
std::string Exchange(const std::string& serverUrl, std::string_view request) {
  const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1)));
  std::string answer;
  if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    SendAll(server, request);
    answer = ReceiveMessage(server);
  }
  close(server);
  return answer;
}

std::string Answer(std::string_view status, std::string_view body) {
  return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

}  // namespace

std::string HttpPost(const std::string& serverUrl, const std::string& path, const std::string& body,
                     const std::string& ticket) {
  const std::string answer = Exchange(
      serverUrl, fmt::format("POST {} HTTP/1.1\r\nHost: test\r\nX-Authorization: {}\r\nContent-Length: {}\r\n\r\n{}",
                             path, ticket, body.size(), body));
  return answer.substr(answer.find(kHeadEnd) + kHeadEnd.size());
}

FaultProxy::FaultProxy(std::string serverUrl)
    : serverUrl_(std::move(serverUrl)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port 0 lets the system pick a free one, and `getsockname` then reads it back for the address
  // that the game is given.
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, generic, size) != 0 || listen(listener_, 64) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("The proxy cannot listen");
  }
  url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  acceptor_ = std::jthread([this] { Accept(); });
}

FaultProxy::~FaultProxy() {
  // The order matters. The shutdown wakes the blocked `accept4`, and after the join no connection
  // can be added. Clearing the list then joins the connection threads, and the socket closes only
  // when no thread uses it.
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  connections_.clear();
  close(listener_);
}

void FaultProxy::Fail(std::string mark, Fault fault, int spared) {
  const std::lock_guard lock(mutex_);
  rules_.push_back({std::move(mark), fault, spared});
}

// The record of requests stays, so `Count` still includes those from before.
void FaultProxy::Heal() {
  const std::lock_guard lock(mutex_);
  rules_.clear();
}

int FaultProxy::Count(std::string_view mark) const {
  const std::lock_guard lock(mutex_);
  return std::count_if(requests_.begin(), requests_.end(),
                       [&](const std::string& it) { return it.find(mark) != it.npos; });
}

void FaultProxy::Accept() {
  for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    connections_.emplace_back([this, client] {
      Serve(client);
      close(client);
    });
  }
}

std::optional<FaultProxy::Fault> FaultProxy::Judge(const std::string& request) {
  const std::lock_guard lock(mutex_);
  // Recorded before the rules are tried, so `Count` includes spoiled requests.
  requests_.push_back(request);
  for (Rule& rule : rules_) {
    // With `spared` at 1, the first match finds 1, passes and leaves 0, and the second is spoiled.
    // Requests without the mark use nothing up, and a spared one may still fall to a later rule.
    if (request.find(rule.mark) != std::string::npos && rule.spared-- <= 0) return rule.fault;
  }
  return std::nullopt;
}

void FaultProxy::Serve(int client) {
  std::string request = ReceiveMessage(client);
  if (request.empty()) return;
  const std::optional<Fault> fault = Judge(request);
  if (fault == Fault::Refused) return;
  // Reading on until the client hangs up keeps the connection open. Returning at once would look
  // like `Refused`.
  if (fault == Fault::TimedOut) {
    while (ReceiveMore(client, request)) continue;
    return;
  }
  if (fault == Fault::Delayed) std::this_thread::sleep_for(kDelay);

  // The error and garbage answers are made here, so the server never gets those requests.
  std::string answer = fault == Fault::ErrorStatus ? Answer("503 Service Unavailable", "<html>Try again later</html>")
                       : fault == Fault::Garbage   ? Answer("200 OK", "<html>\x01\xff{\"code\":[}\",,,\n")
                                                   : Exchange(serverUrl_, request);
  const size_t head = answer.find(kHeadEnd);
  if (head == std::string::npos) return;
  if (fault == Fault::Unanswered) {
    while (ReceiveMore(client, request)) continue;
    return;
  }
  // Only the body is halved: with a head of 104 bytes and a body of 200, (304 + 104) / 2 keeps
  // 204. The head still announces 200, so the client can tell that bytes are missing.
  if (fault == Fault::CutShort) answer.resize((answer.size() + head + kHeadEnd.size()) / 2);
  // The field goes in just before the blank line. It tells the client not to reuse a connection
  // that serves one request.
  SendAll(client, answer.insert(head, "\r\nConnection: close"));
}

}  // namespace olvex::test
