#pragma once

#include <compare>
#include <cstddef>

#include "Protocol/RoomValues.h"

/// What a client and the room service say to each other, all reliably and in order on one channel. A request never
/// names its sender: the service knows the connection, so nobody can speak for another member.
namespace olvex::protocol {

/// Sent on connecting. Raise it with any change to this file: the order of members and alternatives is the wire form.
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kMaxRequestBytes = 4096;

struct ObjectId {
  ActorNumber owner = 0;
  /// Chosen by the owner.
  std::int32_t serial = 0;

  auto operator<=>(const ObjectId&) const = default;
};

struct CreateRoom {
  /// Empty to have the service name it.
  std::string name;
  RoomOptions options;
};
struct JoinRoom {
  std::string name;
};
struct JoinRandomRoom {
  RoomProperties expected;
};
struct SetRoomProperties {
  RoomProperties changes;
};
struct SetPlayerProperties {
  RoomProperties changes;
};
struct CreateObject {
  std::int32_t serial = 0;
  std::string templateName;
};
struct RemoveObject {
  std::int32_t serial = 0;
};
struct CallObject {
  std::int32_t serial = 0;
  std::string name;
};
struct StreamObject {
  std::int32_t serial = 0;
  RoomValues values;
};
struct LoadScene {
  std::string name;
};

using Request = std::variant<CreateRoom, JoinRoom, JoinRandomRoom, SetRoomProperties, SetPlayerProperties, CreateObject,
                             RemoveObject, CallObject, StreamObject, LoadScene>;

/// Follows whatever a request brought about, for every request but a stream.
struct Handled {};
struct CreateFailed {
  RoomError error;
};
struct JoinFailed {
  RoomError error;
};
struct JoinRandomFailed {
  RoomError error;
};
/// The room's objects and their last values follow it.
struct Joined {
  std::string name;
  ActorNumber self = 0;
  ActorNumber master = 0;
  RoomProperties properties;
  std::vector<RoomPlayer> players;
};
struct PlayerEntered {
  ActorNumber actor = 0;
};
/// The player's objects go with it.
struct PlayerLeft {
  ActorNumber actor = 0;
  ActorNumber master = 0;
};
struct RoomPropertiesChanged {
  RoomProperties changes;
};
struct PlayerPropertiesChanged {
  ActorNumber actor = 0;
  RoomProperties changes;
};
struct ObjectCreated {
  ObjectId id;
  std::string templateName;
};
struct ObjectRemoved {
  ObjectId id;
};
/// The object's owner made the call.
struct ObjectCalled {
  ObjectId id;
  std::string name;
};
struct ObjectStreamed {
  ObjectId id;
  RoomValues values;
};
/// Every object of the room goes with the old scene.
struct SceneLoaded {
  std::string name;
};

using Event = std::variant<Handled, CreateFailed, JoinFailed, JoinRandomFailed, Joined, PlayerEntered, PlayerLeft,
                           RoomPropertiesChanged, PlayerPropertiesChanged, ObjectCreated, ObjectRemoved, ObjectCalled,
                           ObjectStreamed, SceneLoaded>;

}  // namespace olvex::protocol
