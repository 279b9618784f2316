#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/Core/Service.h"
#include "Platform/Rooms/RoomListener.h"
#include "Platform/Rooms/RoomObjects.h"
#include "Platform/Rooms/RoomState.h"
#include "Platform/Task/Background.h"
#include "Platform/Task/TaskScope.h"

namespace olvex {

class RoomLink;

/// This device's place in the room service. The connection and the room outlive scenes. A write takes effect, here as
/// everywhere, when the service announces it, so all members see all changes in one order.
class RoomClient : public Service<RoomClient> {
 public:
  RoomClient();
  ~RoomClient();

  /// Delivers what has come and sends the objects' streams. Call it once a frame.
  void Poll();

  /// To the service that `Settings` name. Nothing happens when connected or connecting.
  void Connect();
  /// Also the way to leave a room.
  void Disconnect();
  bool IsConnected() const { return phase_ == Phase::Connected; }

  /// `loadScene` is how this device follows `LoadLevel`. It is kept for good, so it must refer to no component.
  void SynchronizeScenes(std::function<void(const std::string& scene)> loadScene) { loadScene_ = std::move(loadScene); }
  void SetSerializationRate(int perSecond) { serializationInterval_ = 1.0 / perSecond; }

  // Each is answered through `RoomListener`, with a failure when there is no connection.
  /// With an empty name the service makes one up that is not a number.
  void CreateRoom(std::string name, RoomOptions options);
  void JoinRoom(std::string name);
  void JoinRandomRoom(RoomProperties expected);

  /// Null outside a room.
  const RoomState* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
  bool InRoom() const { return room_.has_value(); }
  bool IsMasterClient() const { return room_ && room_->localActor == room_->masterActor; }
  template <class T>
  std::optional<T> RoomProperty(std::string_view key) const {
    return room_ ? FindProperty<T>(room_->properties, key) : std::nullopt;
  }

  // These do nothing outside a room.
  void SetRoomProperties(RoomProperties changes);
  void SetPlayerProperties(RoomProperties changes);
  /// Has every member load `scene`, when this device is the master client.
  void LoadLevel(std::string scene);

 private:
  friend class NetworkObject;
  friend class NetworkTemplate;
  friend class RoomListener;

  enum class Phase { Offline, Connecting, Connected };

  Task<> OpenLink();
  void FollowLinkState();
  void Stream();
  void Send(const protocol::Request& request);
  void SendInRoom(const protocol::Request& request);
  template <class Failure>
  void AskForRoom(const protocol::Request& request);
  void Dispatch(const protocol::Event& event);
  template <class... Params, class... Args>
  void Notify(void (RoomListener::*callback)(Params...), const Args&... args);

  void Apply(const protocol::Handled&);
  void Apply(const protocol::CreateFailed& event);
  void Apply(const protocol::JoinFailed& event);
  void Apply(const protocol::JoinRandomFailed& event);
  void Apply(const protocol::Joined& event);
  void Apply(const protocol::PlayerEntered& event, RoomState& room);
  void Apply(const protocol::PlayerLeft& event, RoomState& room);
  void Apply(const protocol::RoomPropertiesChanged& event, RoomState& room);
  void Apply(const protocol::PlayerPropertiesChanged& event, RoomState& room);
  void Apply(const protocol::SceneLoaded& event, RoomState& room);

  Phase phase_ = Phase::Offline;
  std::unique_ptr<RoomLink> link_;
  std::optional<RoomState> room_;
  RoomObjects objects_;
  std::vector<RoomListener*> listeners_;
  std::vector<protocol::Event> localFailures_;
  std::function<void(const std::string&)> loadScene_;

  int unansweredRequests_ = 0;
  std::optional<OutsideWork> waiting_;

  double serializationInterval_ = 0.1;
  double nextSerialization_ = 0;
  std::chrono::steady_clock::time_point nextStreamSend_;

  TaskScope opening_;
};

}  // namespace olvex
