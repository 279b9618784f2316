/*
 * Holds the state of one room and passes changes on to its members. Each handler checks the
 * request, alters the state and then calls Tell; a refused request changes nothing and gets no
 * answer from here. Property and scene changes go to the sender as well, while object events skip
 * it. Members are keyed by rising actor numbers, so the first in the map is the master.
 */
#include "Rooms/Room.h"

#include <algorithm>

namespace olvex::server {
namespace {

using namespace protocol;

constexpr std::size_t kMaxPlayers = 16;
constexpr std::size_t kMaxProperties = 64;
constexpr std::size_t kMaxObjectsPerMember = 16;

bool Lists(const std::vector<std::string>& keys, const std::string& key) { return std::ranges::count(keys, key) > 0; }

bool MergeWithinLimit(RoomProperties& properties, const RoomProperties& changes) {
  // Only new keys count, and the limit is checked before merging, so a request applies whole or
  // not at all. With 60 held, 6 changes of which 2 are known make 64 and pass; one more new key is
  // refused.
  const auto added =
      std::ranges::count_if(changes, [&](const auto& change) { return !properties.contains(change.first); });
  if (properties.size() + added > kMaxProperties) return false;
  MergeProperties(properties, changes);
  return true;
}

}  // namespace

Room::Room(std::string name, RoomOptions options, const SendEvent& send)
    : name_(std::move(name)), options_(std::move(options)), send_(send) {
  // Both 0 and anything above 16 become 16.
  if (options_.maxPlayers == 0 || options_.maxPlayers > kMaxPlayers) options_.maxPlayers = kMaxPlayers;
}

std::optional<RoomError> Room::WhyNotJoinable() const {
  if (!options_.isOpen) return RoomError{RoomError::kRoomClosed, "The room is closed"};
  if (members_.size() >= options_.maxPlayers) return RoomError{RoomError::kRoomFull, "The room is full"};
  return std::nullopt;
}

bool Room::MatchesInLobby(const RoomProperties& expected) const {
  // A wish must name a key listed for the lobby and equal its value. Without wishes, any visible
  // room that can be joined matches.
  return options_.isVisible && !WhyNotJoinable() && std::ranges::all_of(expected, [this](const auto& wish) {
           const auto held = options_.properties.find(wish.first);
           return Lists(options_.lobbyKeys, wish.first) && held != options_.properties.end() &&
                  held->second == wish.second;
         });
}

ActorNumber Room::Join(PeerId peer) {
  // Numbers start at 1 and are not reused, which leaves 0 free to mean nobody in Tell.
  const ActorNumber actor = ++lastActor_;
  members_.emplace(actor, Member{peer});
  // The newcomer must already be a member, since Welcome lists it and an empty room has no master.
  Welcome(actor);
  Tell(PlayerEntered{actor}, actor);
  return actor;
}

void Room::Welcome(ActorNumber newcomer) const {
  const PeerId peer = members_.at(newcomer).peer;
  Joined joined{name_, newcomer, Master(), options_.properties};
  for (const auto& [actor, member] : members_) joined.players.push_back({actor, member.properties});
  send_(peer, std::move(joined));
  // Joined goes first, then each object before its last values, so the newcomer knows an object by
  // the time its values come.
  for (const auto& [actor, member] : members_) {
    for (const auto& [serial, object] : member.objects) {
      send_(peer, ObjectCreated{{actor, serial}, object.templateName});
      if (object.lastValues) send_(peer, ObjectStreamed{{actor, serial}, *object.lastValues});
    }
  }
}

void Room::Leave(ActorNumber actor) {
  // Erased first, so that Master() names the successor: when 2 leaves 2, 5 and 7, the others hear
  // of 5. An empty room has no master to name.
  members_.erase(actor);
  if (!IsEmpty()) Tell(PlayerLeft{actor, Master()});
}

void Room::Handle(ActorNumber sender, const SetRoomProperties& request) {
  const auto isMasters = [this](const auto& change) { return Lists(options_.masterKeys, change.first); };
  // A single key reserved for the master turns down the whole request of anyone else.
  if (sender != Master() && std::ranges::any_of(request.changes, isMasters)) return;
  if (MergeWithinLimit(options_.properties, request.changes)) Tell(RoomPropertiesChanged{request.changes});
}

void Room::Handle(ActorNumber sender, const SetPlayerProperties& request) {
  if (MergeWithinLimit(members_.at(sender).properties, request.changes)) {
    Tell(PlayerPropertiesChanged{sender, request.changes});
  }
}

void Room::Handle(ActorNumber sender, const CreateObject& request) {
  auto& objects = members_.at(sender).objects;
  // A serial already in use keeps its old object, and nobody is told.
  if (objects.size() < kMaxObjectsPerMember && objects.emplace(request.serial, Object{request.templateName}).second) {
    Tell(ObjectCreated{{sender, request.serial}, request.templateName}, sender);
  }
}

void Room::Handle(ActorNumber sender, const RemoveObject& request) {
  // Serials are looked up among the sender's own objects, so a member cannot remove another's.
  if (members_.at(sender).objects.erase(request.serial) > 0) Tell(ObjectRemoved{{sender, request.serial}}, sender);
}

void Room::Handle(ActorNumber sender, const CallObject& request) {
  if (members_.at(sender).objects.contains(request.serial)) {
    Tell(ObjectCalled{{sender, request.serial}, request.name}, sender);
  }
}

void Room::Handle(ActorNumber sender, const StreamObject& request) {
  auto& objects = members_.at(sender).objects;
  const auto object = objects.find(request.serial);
  if (object == objects.end()) return;
  // Only the latest values are kept, for Welcome to send to later members.
  object->second.lastValues = request.values;
  Tell(ObjectStreamed{{sender, request.serial}, request.values}, sender);
}

void Room::Handle(ActorNumber sender, const LoadScene& request) {
  if (sender != Master()) return;
  // No ObjectRemoved is sent for these; SceneLoaded alone tells the members.
  for (auto& [actor, member] : members_) member.objects.clear();
  Tell(SceneLoaded{request.name});
}

// send_ must not add or remove members while this loop runs.
void Room::Tell(const Event& event, ActorNumber except) const {
  for (const auto& [actor, member] : members_) {
    if (actor != except) send_(member.peer, event);
  }
}

}  // namespace olvex::server
