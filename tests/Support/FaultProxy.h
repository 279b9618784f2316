#pragma once

#include <array>
#include <chrono>
#include <list>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace olvex::test {

/// Sends one request to a server on the loopback and gives the body of its answer.
std::string HttpPost(const std::string& serverUrl, const std::string& path, const std::string& body,
                     const std::string& ticket = {});

/// Stands between the game and its server, and spoils the requests that it is told to.
class FaultProxy {
 public:
  enum class Fault {
    /// The connection is closed without an answer.
    Refused,
    /// No answer comes until the client gives up.
    TimedOut,
    /// The server does get the request, but only half its answer comes back.
    CutShort,
    /// The server does get the request, but its answer never comes back.
    Unanswered,
    ErrorStatus,
    /// Status 200 with a body that means nothing.
    Garbage,
    /// The server gets the request `kDelay` late, and its whole answer comes back.
    Delayed,
  };
  /// Shorter than the three seconds that the game gives a data file, so that a delayed one still comes.
  static constexpr std::chrono::seconds kDelay{2};

  explicit FaultProxy(std::string serverUrl);
  ~FaultProxy();

  const std::string& Url() const { return url_; }

  /// Spoils every request whose path or body contains `mark`, after letting `spared` of them through.
  void Fail(std::string mark, Fault fault = Fault::ErrorStatus, int spared = 0);
  void Heal();
  /// For a server that has started again at a new address; call it while no game is running.
  void Redirect(std::string serverUrl) { serverUrl_ = std::move(serverUrl); }
  /// How many requests so far contained `mark`.
  int Count(std::string_view mark) const;

 private:
  struct Rule {
    std::string mark;
    Fault fault;
    int spared;
  };

  void Accept();
  void Serve(int client);
  std::optional<Fault> Judge(const std::string& request);

  std::string serverUrl_;
  std::string url_;
  int listener_;
  mutable std::mutex mutex_;
  std::vector<Rule> rules_;
  std::vector<std::string> requests_;
  std::list<std::jthread> connections_;
  std::jthread acceptor_;
};

/// The faults' names, in their order.
inline constexpr std::array<std::string_view, 7> kFaultNames = {"Refused",     "TimedOut", "CutShort", "Unanswered",
                                                                "ErrorStatus", "Garbage",  "Delayed"};

inline void PrintTo(FaultProxy::Fault fault, std::ostream* out) { *out << kFaultNames[static_cast<int>(fault)]; }

}  // namespace olvex::test
