/*
 * Plays a room client against a second peer through a real room service. The peer creates room
 * 0007 in the fixture's constructor and so is actor 1 and master, and the client joins later as
 * actor 2. Network events reach the client when the loop polls, and from there go to the listener
 * or to the networked objects. Tests therefore send first, run the loop until something is settled
 * or seen, and then compare.
 */
#include <list>

#include <gmock/gmock.h>

#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Rooms/RoomClient.h"
#include "Support/RoomPeer.h"
#include "Support/TaskRunner.h"
#include "Support/TestServer.h"

namespace olvex {
namespace {

using namespace protocol;
using testing::ElementsAre;

struct Card final : NetworkObject {
  std::string name;
  int score = 0;
  std::vector<std::pair<std::string, ActorNumber>> calls;
  bool removed = false;

  // The order here is the order of the values on the wire: name first, then score.
  void OnSerialize(RoomStream& stream) override { stream.Sync(name, score); }
  void OnCall(const std::string& call, ActorNumber sender) override { calls.emplace_back(call, sender); }
  void OnRemoved() override { removed = true; }
};

struct Screen final : RoomListener {
  std::vector<int> failures;
  int propertyUpdates = 0;
  bool disconnected = false;
  // Starts as an empty lambda because calling an empty std::function would throw.
  std::function<void()> onJoined = [] {};

  void OnDisconnected() override { disconnected = true; }
  void OnCreateRoomFailed(const RoomError& error) override { failures.push_back(error.code); }
  void OnJoinRoomFailed(const RoomError& error) override { failures.push_back(error.code); }
  void OnJoinRandomFailed(const RoomError& error) override { failures.push_back(error.code); }
  void OnJoinedRoom() override { onJoined(); }
  void OnRoomPropertiesUpdate(const RoomProperties&) override { ++propertyUpdates; }
};

class RoomClientTest : public testing::Test {
 protected:
  RoomClientTest() {
    loop.poll = [this] {
      http.Poll();
      rooms.Poll();
    };
    other->Send(CreateRoom{"0007"});
  }

  // Waits for something the other peer causes. The client itself has nothing pending then, so an
  // OutsideWork is held for as long as the wait lasts.
  void Await(const std::function<bool()>& condition) {
    const OutsideWork anotherDeviceActs;
    loop.RunUntil(condition);
  }

  void Connect() {
    rooms.Connect();
    loop.RunUntil([&] { return rooms.IsConnected(); });
  }

  // Waits for the client's own requests to be answered. For a change made by the peer use Await,
  // as nothing is outstanding here that would announce it.
  void Settle() {
    loop.RunUntil([] { return !OutsideWork::Any(); });
  }

  void JoinOther() {
    Connect();
    rooms.JoinRoom("0007");
    Settle();
  }

  // Each copy is built in a std::list, whose elements never move, so the reference handed to the
  // client stays valid as more are added.
  NetworkTemplate CardTemplate() {
    return {"Card", [this]() -> NetworkObject& { return copies.emplace_back(); }};
  }

  test::TaskRunner loop;
  Settings settings;
  HttpClient http;
  test::TestServer server;
  RoomClient rooms;
  Screen screen;
  std::list<Card> copies;
  // Optional so that a test can reset it, which makes the peer leave the room.
  std::optional<test::RoomPeer> other{server.RoomsAddress()};
};

TEST_F(RoomClientTest, ReportsEveryRefusalAndFindsTheServiceBesideTheServer) {
  // Comes before Connect on purpose and gives the first failure, kNotAllowed.
  rooms.JoinRoom("0007");
  // With no address configured, the client has to derive it from the server's own.
  settings.roomsAddress.clear();
  Connect();
  rooms.CreateRoom("0007", {});
  rooms.JoinRoom("0008");
  rooms.JoinRandomRoom({{"Band", 13}});
  Settle();
  EXPECT_THAT(screen.failures,
              ElementsAre(RoomError::kNotAllowed, RoomError::kNameInUse, RoomError::kNoSuchRoom, 32760));
  EXPECT_FALSE(rooms.InRoom());
}

TEST_F(RoomClientTest, MirrorsPropertiesAndTakesOverAsMaster) {
  other->Send(SetRoomProperties{{{"Song", "Tacet"}}});
  JoinOther();
  EXPECT_FALSE(rooms.IsMasterClient());
  EXPECT_EQ(rooms.RoomProperty<std::string>("Song"), "Tacet");
  // Asking for another type than the stored one gives nullopt, not a converted value.
  EXPECT_EQ(rooms.RoomProperty<bool>("Song"), std::nullopt);

  rooms.SetPlayerProperties({{"Ready", true}});
  rooms.SetRoomProperties({{"Tournament", true}});
  Settle();
  // Counts the client's own change. The song was set before it joined and arrived with the room,
  // and player properties do not count.
  EXPECT_EQ(screen.propertyUpdates, 1);
  EXPECT_EQ(FindProperty<bool>(rooms.CurrentRoom()->players.at(1).properties, "Ready"), true);

  other.reset();
  Await([&] { return rooms.IsMasterClient(); });
  EXPECT_EQ(rooms.CurrentRoom()->players.size(), 1);
}

TEST_F(RoomClientTest, CopiesWaitForTheirTemplateAndGoWithTheirOwner) {
  // Object and values are sent before the client joins, and the template is registered later
  // still. The copy must appear then, already carrying the values.
  other->Send(CreateObject{1, "Card"});
  other->Send(StreamObject{1, {"Mio", 5}});
  other->Send(SetPlayerProperties{});
  JoinOther();
  const NetworkTemplate cards = CardTemplate();
  loop.Step();
  ASSERT_EQ(copies.size(), 1);
  const Card& copy = copies.front();
  EXPECT_EQ(copy.name, "Mio");
  EXPECT_FALSE(copy.IsMine());

  // The first value should be a text, so it is skipped, but the second is still applied.
  other->Send(StreamObject{1, {true, 9}});
  other->Send(CallObject{1, "Wave"});
  // The call was sent after the values, so once it has arrived they have too.
  Await([&] { return !copy.calls.empty(); });
  EXPECT_EQ(copy.name, "Mio") << "a value of the wrong type";
  EXPECT_EQ(copy.score, 9);
  EXPECT_THAT(copy.calls, ElementsAre(std::pair("Wave", 1)));

  other.reset();
  Await([&] { return copy.removed; });
}

TEST_F(RoomClientTest, AnOwnObjectStreamsOnlyChangesAndIsRemovedWhenDestroyed) {
  JoinOther();
  {
    Card own;
    own.Instantiate("Card");
    loop.RunFor(20);
    own.score = 700;
    own.CallAll("Wave");
    // CallAll also runs on the caller itself, at once and with its own actor number.
    EXPECT_THAT(own.calls, ElementsAre(std::pair("Wave", 2)));
    loop.RunFor(20);
    // Serves as a marker: the peer must find it right after the 700, which shows that 20 idle
    // seconds streamed nothing more.
    rooms.SetPlayerProperties({});
  }
  EXPECT_EQ(other->SkipTo<ObjectCreated>().templateName, "Card");
  EXPECT_EQ(other->Next<ObjectStreamed>().values, (RoomValues{"", 0}));
  EXPECT_EQ(other->Next<ObjectCalled>().id.owner, 2);
  // One changed field sends the whole list again, including the unchanged name.
  EXPECT_EQ(other->Next<ObjectStreamed>().values, (RoomValues{"", 700}));
  other->Next<PlayerPropertiesChanged>();
  other->Next<ObjectRemoved>();
}

TEST_F(RoomClientTest, FollowsTheMasterToItsSceneAndLeavesTheObjectsBehind) {
  std::string scene;
  rooms.SynchronizeScenes([&](const std::string& name) { scene = name; });
  const NetworkTemplate cards = CardTemplate();
  other->Send(CreateObject{1, "Card"});
  JoinOther();
  other->Send(LoadScene{"Play"});
  Await([&] { return scene == "Play"; });
  ASSERT_EQ(copies.size(), 1);
  EXPECT_TRUE(copies.front().removed);
}

TEST_F(RoomClientTest, AListenerMayLeaveAndReconnectWhileItIsBeingTold) {
  const NetworkTemplate cards = CardTemplate();
  other->Send(CreateObject{1, "Card"});
  // Leaves and reconnects from inside the callback, while the client is still reporting the join.
  // The peer's object must then not be built, since its room has already been left.
  screen.onJoined = [&] {
    rooms.Disconnect();
    rooms.Connect();
  };
  JoinOther();
  EXPECT_TRUE(rooms.IsConnected());
  EXPECT_FALSE(rooms.InRoom());
  EXPECT_TRUE(copies.empty());
  EXPECT_EQ(other->SkipTo<PlayerLeft>().actor, 2);
}

TEST_F(RoomClientTest, TellsWhenTheServiceHasGone) {
  JoinOther();
  server.Restart();
  Await([&] { return screen.disconnected; });
  EXPECT_FALSE(rooms.InRoom());
  // A lost connection must also give up its outside work, or Settle would never return.
  EXPECT_FALSE(OutsideWork::Any());
}

}  // namespace
}  // namespace olvex
