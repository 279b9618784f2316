#pragma once

#include <functional>
#include <map>

#include "Protocol/RoomMessages.h"

namespace olvex::server {

/// Stands for a client for as long as it is connected.
using PeerId = int;
using SendEvent = std::function<void(PeerId, const protocol::Event&)>;

/// One room: its members, properties and objects. It tells the members of every change, and ignores a request that the
/// sender has no right to make or that would outgrow the room's limits.
class Room {
 public:
  Room(std::string name, RoomOptions options, const SendEvent& send);

  const std::string& Name() const { return name_; }
  bool IsEmpty() const { return members_.empty(); }
  /// Nothing when there is room for one more.
  std::optional<RoomError> WhyNotJoinable() const;
  bool MatchesInLobby(const RoomProperties& expected) const;

  ActorNumber Join(PeerId peer);
  void Leave(ActorNumber actor);

  void Handle(ActorNumber sender, const protocol::SetRoomProperties& request);
  void Handle(ActorNumber sender, const protocol::SetPlayerProperties& request);
  void Handle(ActorNumber sender, const protocol::CreateObject& request);
  void Handle(ActorNumber sender, const protocol::RemoveObject& request);
  void Handle(ActorNumber sender, const protocol::CallObject& request);
  void Handle(ActorNumber sender, const protocol::StreamObject& request);
  void Handle(ActorNumber sender, const protocol::LoadScene& request);

 private:
  struct Object {
    std::string templateName;
    std::optional<RoomValues> lastValues;
  };
  struct Member {
    PeerId peer;
    RoomProperties properties;
    std::map<std::int32_t, Object> objects;
  };

  /// The member who has been here longest.
  ActorNumber Master() const { return members_.begin()->first; }
  void Welcome(ActorNumber newcomer) const;
  void Tell(const protocol::Event& event, ActorNumber except = 0) const;

  std::string name_;
  RoomOptions options_;
  const SendEvent& send_;
  std::map<ActorNumber, Member> members_;
  ActorNumber lastActor_ = 0;
};

}  // namespace olvex::server
