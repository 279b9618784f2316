/*
 * Plays out rooms between several clients and a running server: joining, leaving, the master's
 * rights and the order of events. Each RoomPeer sends requests and takes its events one by one, so
 * an unexpected event in between shows up as a failure. One test sends garbage through ENet
 * itself, beneath the peers, and the last one checks the message codec without a server.
 */
#include <list>
#include <random>

#include <enet/enet.h>
#include <gtest/gtest.h>

#include "Platform/Core/Handle.h"
#include "Protocol/Codec.h"
#include "Support/RoomPeer.h"
#include "Support/TestServer.h"

namespace olvex {
namespace {

using namespace protocol;
using test::RoomPeer;

class RoomService : public testing::Test {
 protected:
  RoomPeer& NewPeer(const Request& request) {
    RoomPeer& peer = peers.emplace_back(server.RoomsAddress());
    peer.Send(request);
    return peer;
  }

  /// An owner and a guest who have taken every event so far.
  std::pair<RoomPeer&, RoomPeer&> Meet(RoomOptions options = {}) {
    // The owner becomes actor 1 and master, the guest actor 2. The owner's own Joined is skipped
    // on the way to the guest's entry, so both start a test with nothing left to read.
    RoomPeer& owner = NewPeer(CreateRoom{"0007", std::move(options)});
    RoomPeer& guest = NewPeer(JoinRoom{"0007"});
    owner.SkipTo<PlayerEntered>();
    guest.Next<Joined>();
    return {owner, guest};
  }

  // Declared before the peers, so it is destroyed after them and they can still leave properly.
  test::TestServer server;
  // A list, because tests hold references to earlier peers while new ones are added.
  std::list<RoomPeer> peers;
};

TEST_F(RoomService, TurnsAwayWhoeverDoesNotFit) {
  auto [owner, guest] = Meet({.maxPlayers = 2});
  NewPeer(CreateRoom{"shut", {.isOpen = false}});
  EXPECT_EQ(NewPeer(JoinRoom{"0007"}).Next<JoinFailed>().error.code, RoomError::kRoomFull);
  EXPECT_EQ(NewPeer(JoinRoom{"shut"}).Next<JoinFailed>().error.code, RoomError::kRoomClosed);
  // The guest already sits in a room, so the request is refused whatever the name.
  guest.Send(CreateRoom{"second"});
  EXPECT_EQ(guest.Next<CreateFailed>().error.code, RoomError::kNotAllowed);
}

TEST_F(RoomService, ARandomJoinSeesOnlyListedPropertiesOfVisibleRooms) {
  const RoomProperties band{{"Band", 13}};
  // Each of these three rooms misses by one thing: the property is not listed for the lobby, the
  // room is not visible, or the value is a float where an integer is asked for.
  NewPeer(CreateRoom{"unlisted", {.properties = band}});
  NewPeer(CreateRoom{"hidden", {.isVisible = false, .properties = band, .lobbyKeys = {"Band"}}});
  NewPeer(CreateRoom{"float", {.properties = {{"Band", 13.0F}}, .lobbyKeys = {"Band"}}});
  EXPECT_EQ(NewPeer(JoinRandomRoom{band}).Next<JoinRandomFailed>().error.code, 32760);

  // With an empty name the server chooses one, which the random join then has to report as well.
  const Joined created = NewPeer(CreateRoom{"", {.properties = band, .lobbyKeys = {"Band"}}}).Next<Joined>();
  const Joined joined = NewPeer(JoinRandomRoom{band}).Next<Joined>();
  EXPECT_FALSE(created.name.empty());
  EXPECT_EQ(joined.name, created.name);
  EXPECT_EQ(joined.properties, band);
}

TEST_F(RoomService, AGuestCannotActForTheMaster) {
  auto [owner, guest] = Meet({.masterKeys = {"Song"}});
  owner.Send(CreateObject{1, "Card"});
  // Five requests that are the master's to make, followed by one that a guest may make for itself.
  // Events arrive in order, so if any of the five had worked, the owner's next event would be a
  // different one.
  guest.Send(LoadScene{"Elsewhere"});
  guest.Send(SetRoomProperties{{{"Song", "Mine"}}});
  guest.Send(StreamObject{1, {1}});
  guest.Send(CallObject{1, "End"});
  guest.Send(RemoveObject{1});
  guest.Send(SetPlayerProperties{{{"Ready", true}}});
  EXPECT_EQ(owner.Next<PlayerPropertiesChanged>().actor, 2) << "the only request that had an effect";
}

TEST_F(RoomService, EventsKeepTheirOrderAndASceneEndsItsObjects) {
  auto [owner, guest] = Meet();
  owner.Send(CreateObject{1, "Card"});
  for (int score = 0; score < 200; ++score) owner.Send(StreamObject{1, {score}});
  owner.Send(LoadScene{"Play"});
  owner.Send(CreateObject{2, "Score"});

  guest.Next<ObjectCreated>();
  for (int score = 0; score < 200; ++score) ASSERT_EQ(guest.Next<ObjectStreamed>().values, RoomValues{score});
  EXPECT_EQ(guest.Next<SceneLoaded>().name, "Play");
  // A latecomer is told what exists now. The first object it hears of is "Score", so "Card" went
  // with the old scene.
  EXPECT_EQ(NewPeer(JoinRoom{"0007"}).SkipTo<ObjectCreated>().templateName, "Score");
}

TEST_F(RoomService, ARoomEndsWithItsLastMember) {
  Meet();
  // Drops both members. If the room had stayed, creating "0007" again would fail instead of giving
  // a room with one player.
  peers.clear();
  EXPECT_EQ(NewPeer(CreateRoom{"0007"}).Next<Joined>().players.size(), 1);
}

TEST_F(RoomService, ASilentMasterIsDroppedAndSucceeded) {
  auto [owner, guest] = Meet();
  // Nothing calls on the owner after Meet, so it stays silent while the guest waits. The server
  // then drops actor 1 and makes actor 2 the master.
  const auto left = guest.Next<PlayerLeft>();
  EXPECT_EQ(left.actor, 1);
  EXPECT_EQ(left.master, 2);
}

TEST_F(RoomService, GarbageCostsOnlyItsSenderTheConnection) {
  auto [owner, guest] = Meet();
  ENetAddress address{.port = ParseHostAndPort(server.RoomsAddress())->port};
  enet_address_set_host_ip(&address, "127.0.0.1");
  const Handle<ENetHost, enet_host_destroy> vandal(enet_host_create(nullptr, 1, 1, 0, 0));

  // The fixed seed sends the same noise on each run, in sizes from 1 to 5995 bytes.
  std::mt19937 random(1);
  for (std::size_t size = 1; size < 6000; size += 37) {
    std::string noise(size, '\0');
    std::ranges::generate(noise, std::ref(random));
    const ENetBuffer datagram{noise.data(), noise.size()};
    // Goes straight to the socket, outside any ENet connection.
    enet_socket_send(vandal->socket, &address, &datagram, 1);
  }

  ENetEvent event;
  ENetPeer* peer = enet_host_connect(vandal.get(), &address, 1, kVersion);
  ASSERT_GT(enet_host_service(vandal.get(), &event, 5000), 0);
  // Now a proper connection carries a message that cannot be decoded. The first wait took the
  // connect event, so the next event has to be the disconnect.
  enet_peer_send(peer, 0, enet_packet_create("\x01\xff\xff\xff\xff", 5, ENET_PACKET_FLAG_RELIABLE));
  ASSERT_GT(enet_host_service(vandal.get(), &event, 5000), 0);
  EXPECT_EQ(event.type, ENET_EVENT_TYPE_DISCONNECT);

  owner.Send(LoadScene{"Play"});
  EXPECT_EQ(guest.Next<SceneLoaded>().name, "Play");
}

TEST(RoomCodec, TakesAWholeMessageAndNothingElse) {
  // One value of each kind; 1.5 has an exact binary form, so comparing for equality is sound.
  const RoomValues values{true, -5, 1.5F, "名前"};
  const std::string bytes = Encode(Request(StreamObject{3, values}));
  EXPECT_EQ(std::get<StreamObject>(DecodeRequest(bytes).value()).values, values);
  // Cuts the message at each possible length, including none at all: a part must never pass for
  // the whole. One byte too many is refused as well.
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DecodeRequest(bytes.substr(0, size))) << size;
  EXPECT_FALSE(DecodeRequest(bytes + 'x'));
  EXPECT_FALSE(DecodeRequest("\x7f"));
}

}  // namespace
}  // namespace olvex
