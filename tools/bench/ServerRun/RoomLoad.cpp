/*
 * Drives all room members from a single thread: they join, stream rising numbers and count what
 * arrives in order from the others. LoadRooms fills the rooms seat by seat, sends at a fixed pace
 * while polling, and then waits for stragglers. Each wait for the crowd has a deadline, so a
 * member that stays silent shows up as errors in the result.
 */
#include "ServerRun/RoomLoad.h"

#include <algorithm>
#include <deque>
#include <map>
#include <thread>

#include "Platform/Rooms/RoomLink.h"

namespace olvex::bench {
namespace {

using namespace std::chrono_literals;
using namespace protocol;
using Clock = std::chrono::steady_clock;

constexpr int kRoomSize = 4;
constexpr int kValuesPerSecond = 3;
constexpr auto kPatience = 5s;

/// Streams 0, 1, 2 ... and expects the same of the others.
class Member {
 public:
  explicit Member(const HostAndPort& service) : link(service) {}

  void Poll() {
    while (const auto event = link.Receive()) {
      if (std::holds_alternative<Joined>(*event)) {
        isInRoom = true;
        link.Send(CreateObject{1, "Score"});
      } else if (const auto* streamed = std::get_if<ObjectStreamed>(&*event)) {
        // A new sender starts at 0, and the expected number advances on every event, matching or
        // not. If 0, 1, 3 arrive, 3 is compared with 2 and what follows is off by one too, so one
        // lost value also costs the rest from that sender.
        received += streamed->values == RoomValues{expected_[streamed->id.owner]++};
      }
    }
  }

  bool IsConnected() const { return link.GetState() == RoomLink::State::Open; }

  RoomLink link;
  bool isInRoom = false;
  int received = 0;

 private:
  std::map<ActorNumber, std::int32_t> expected_;
};

using Crowd = std::deque<Member>;

void PollUntil(Crowd& crowd, Clock::time_point deadline, const auto& isDone) {
  do {
    for (Member& member : crowd) member.Poll();
    std::this_thread::sleep_for(5ms);
  } while (!isDone() && Clock::now() < deadline);
}

void AwaitAll(Crowd& crowd, const auto& condition) {
  PollUntil(crowd, Clock::now() + kPatience, [&] { return std::ranges::all_of(crowd, condition); });
}

/// Adds one member to each room.
void Enter(Crowd& crowd, const HostAndPort& service, int roomCount) {
  const std::size_t first = crowd.size();
  for (int room = 0; room < roomCount; ++room) crowd.emplace_back(service);
  AwaitAll(crowd, &Member::IsConnected);
  for (int room = 0; room < roomCount; ++room) {
    const std::string name = std::to_string(room);
    // The first round of seats finds an empty crowd and creates the rooms; later rounds join them
    // by name. With 250 rooms, member 257 joins room "7", which member 7 created.
    crowd[first + room].link.Send(first == 0 ? Request(CreateRoom{name, {.maxPlayers = kRoomSize}}) : JoinRoom{name});
  }
  AwaitAll(crowd, &Member::isInRoom);
}

}  // namespace

RoomLoadResult LoadRooms(const HostAndPort& service, int roomCount, std::chrono::seconds duration) {
  Crowd crowd;
  for (int seat = 0; seat < kRoomSize; ++seat) Enter(crowd, service, roomCount);

  const auto valueCount = static_cast<std::int32_t>(duration.count()) * kValuesPerSecond;
  auto due = Clock::now();
  for (std::int32_t value = 0; value < valueCount; ++value) {
    for (Member& member : crowd) member.link.Send(StreamObject{1, {value}});
    // `due` advances from the planned time and not from now, so a slow round is caught up later.
    // Each step is 333 ms, and even an overdue round polls once.
    PollUntil(crowd, due += 1000ms / kValuesPerSecond, [] { return false; });
  }
  // Ten seconds make 30 values, so each member expects 30 * 3 = 90 from the other three.
  const int expected = valueCount * (kRoomSize - 1);
  AwaitAll(crowd, [=](const Member& member) { return member.received == expected; });

  RoomLoadResult result;
  for (const Member& member : crowd) {
    result.errors += !member.IsConnected() + !member.isInRoom + std::abs(expected - member.received);
    result.valuesDelivered += member.received;
  }
  return result;
}

}  // namespace olvex::bench
