/*
 * Loads a real server process and turns timings and failures into one report. MeasureServer fills
 * the database before the server starts, compares pairs of calls while nothing else runs, and then
 * lets the HTTP swarm and the rooms load the server together. The room load runs for a set time,
 * and the swarm goes on until it ends. Failed or unexpected answers are counted and not thrown, so
 * the run can still report.
 */
#include "ServerRun/ServerRun.h"

#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "Platform/Net/LocalServer.h"
#include "ScratchFolder.h"
#include "ServerRun/HttpConnection.h"
#include "ServerRun/Population.h"
#include "ServerRun/RoomLoad.h"

namespace olvex::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int kRooms = 250;
constexpr auto kLoadTime = 10s;
constexpr auto kComparisonTime = 2s;
// Counted from the start of the server, after the database is filled. The two comparisons take 2
// seconds each and the streaming 10, besides filling the rooms, so raise this along with those
// times.
constexpr auto kWholeRunTime = 35s;

struct Call {
  std::string path;
  std::string body;
  /// What the answer must contain.
  std::string expected;
};

Call Ping() { return {"/status", "{}", "RoomsPort"}; }

// The record is a string inside the JSON answer, so its quotes arrive with backslashes. The comma
// after the number keeps score 1 from matching 12.
Call ReadRecord(int score) { return {"/Client/GetUserData", "{}", fmt::format(R"(\"Score\":{},)", score)}; }

Call WriteRecord(int score) {
  return {"/Client/UpdateUserData", Json{{"Data", {{kScoreKey, ScoreRecord(score)}}}}.dump(), "DataVersion"};
}

Call Submit(int score) {
  return {"/Client/UpdatePlayerStatistics",
          fmt::format(R"({{"Statistics":[{{"StatisticName":"{}","Value":{}}}]}})", kLargeBoard, score), "OK"};
}

Call Around(const char* board, int rows) {
  return {"/Client/GetLeaderboardAroundPlayer", Json{{"StatisticName", board}, {"MaxResultsCount", rows}}.dump(),
          "Position"};
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Players who call the server, and count every answer that is not the one expected.
class Callers {
 public:
  Callers(std::uint16_t port, std::vector<std::string> tickets) : port_(port), tickets_(std::move(tickets)) {}

  /// The median microseconds of each of two calls, made in turn so that a busy machine slows both alike.
  std::pair<double, double> Compare(const Call& first, const Call& second) {
    HttpConnection connection(port_);
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (const auto end = Clock::now() + kComparisonTime; Clock::now() < end;) {
      // The size of `firsts` is the number of finished turns, so both calls of a turn use the same
      // player and the turns walk through the tickets. There must be at least one ticket.
      const std::string& ticket = tickets_[firsts.size() % tickets_.size()];
      firsts.push_back(Microseconds(connection, ticket, first));
      seconds.push_back(Microseconds(connection, ticket, second));
    }
    return {Median(firsts), Median(seconds)};
  }

  /// Keeps a request in flight on every player's connection while `goesOn`, and gives the requests a second. Each
  /// player writes its record, reads that write back, submits a score and looks at the board, over and over.
  double Swarm(const std::function<bool()>& goesOn) {
    std::vector<HttpConnection> connections;
    while (connections.size() < tickets_.size()) connections.emplace_back(port_);
    // The clock starts once the connections are made, so that opening them does not lower the
    // rate.
    const auto start = Clock::now();
    int round = 0;
    for (; goesOn(); ++round) {
      // In round 7, player 1 gets call (1 + 7) % 4 = 0 and writes score 7; in round 8 it gets call
      // 1 and expects 8 - 1 = 7 back. A player who reads in round 0 has not written yet and
      // expects the 0 that Populate stored. The order of this array is therefore part of the
      // check.
      const Call calls[] = {WriteRecord(round), ReadRecord(std::max(round - 1, 0)), Submit(1'000'000 + round),
                            Around(kLargeBoard, 100)};
      const auto callOf = [&](std::size_t player) -> const Call& { return calls[(player + round) % std::size(calls)]; };
      // All requests of a round go out before the first answer is read, which lets one thread keep
      // a request in flight on each connection. Merging the two loops would leave just one in
      // flight at a time.
      for (std::size_t player = 0; player < connections.size(); ++player) {
        connections[player].Post(callOf(player).path, tickets_[player], callOf(player).body);
      }
      for (std::size_t player = 0; player < connections.size(); ++player)
        Check(connections[player].Receive(), callOf(player));
    }
    // `goesOn` is asked only between rounds, so every counted round is complete and the product is
    // the exact number of requests.
    return round * static_cast<double>(connections.size()) / SecondsSince(start);
  }

  int Errors() const { return errors_; }

 private:
  double Microseconds(HttpConnection& connection, const std::string& ticket, const Call& call) {
    const auto start = Clock::now();
    connection.Post(call.path, ticket, call.body);
    const auto answer = connection.Receive();
    // The time is taken before the check, so that searching the answer does not count.
    const double seconds = SecondsSince(start);
    Check(answer, call);
    return seconds * 1e6;
  }

  void Check(const std::optional<std::string>& answer, const Call& call) {
    // A missing answer and one without the expected text each add 1; the first test keeps the
    // second from reading an empty optional.
    errors_ += !answer || answer->find(call.expected) == std::string::npos;
  }

  std::uint16_t port_;
  std::vector<std::string> tickets_;
  int errors_ = 0;
};

// Lifts the soft limit on open files to the hard one, since the swarm alone holds 1,000 sockets
// beside the links of 250 * 4 room members. It comes first in the run because a process started
// afterwards inherits the limit.
void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

/// Kills a server that hangs, which turns every wait for it into an error.
std::jthread Watchdog(int server) {
  return std::jthread([server](const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so only the timeout or a stop request ends the wait. The
    // jthread's destructor makes that request, so a run that ends in time kills nothing.
    std::condition_variable_any().wait_for(lock, stop, kWholeRunTime, [] { return false; });
    if (!stop.stop_requested()) kill(server, SIGKILL);
  });
}

}  // namespace

Report MeasureServer() {
  AllowManySockets();
  const ScratchFolder folder;
  const auto database = folder.Path() / "olvex.db";
  auto tickets = Populate(database);
  const LocalServer server({.content = folder.Path(), .database = database});
  // Declared after the server and so destroyed before it: the watchdog has ended by the time the
  // process id could belong to another process.
  const std::jthread watchdog = Watchdog(server.ProcessId());
  // Takes what follows the last slash: a URL ending in `//host:8080` leaves `host:8080`. A
  // trailing slash would leave nothing to parse.
  Callers callers(ParseHostAndPort(server.Url().substr(server.Url().rfind('/') + 1))->port, std::move(tickets));

  const auto [ping, read] = callers.Compare(Ping(), ReadRecord(0));
  // Few rows, or writing them out would hide the cost of finding them.
  const auto [smallRank, largeRank] = callers.Compare(Around(kSmallBoard, 5), Around(kLargeBoard, 5));

  auto roomLoad =
      std::async(std::launch::async, LoadRooms, *ParseHostAndPort(server.RoomsAddress()), kRooms, kLoadTime);
  // Waiting for zero seconds only asks whether the room load has ended. If it threw, the future is
  // ready as well, and `get` throws that exception here.
  const double rate = callers.Swarm([&] { return roomLoad.wait_for(0s) != std::future_status::ready; });
  const RoomLoadResult rooms = roomLoad.get();

  return {{"errors", static_cast<double>(callers.Errors() + rooms.errors), 0},
          {"read_over_ping", read / ping, 3},
          {"rank_growth", largeRank / smallRank, 3},
          {"ping_us", ping},
          {"read_us", read},
          {"rank_1000_us", smallRank},
          {"rank_100000_us", largeRank},
          {"requests_per_second", rate},
          {"room_values_delivered", static_cast<double>(rooms.valuesDelivered)}};
}

}  // namespace olvex::bench
