#pragma once

#include "Protocol/RoomValues.h"

namespace olvex {

/// Base of whatever wants to hear from the room service. It listens for as long as it lives, and is called from
/// `RoomClient::Poll` after the client's own state has changed.
class RoomListener {
 public:
  RoomListener(const RoomListener&) = delete;
  RoomListener& operator=(const RoomListener&) = delete;

  virtual void OnConnectedToMaster() {}
  /// The connection could not be made or was lost. `RoomClient::Disconnect` is not reported.
  virtual void OnDisconnected() {}
  virtual void OnCreateRoomFailed(const RoomError&) {}
  virtual void OnJoinRoomFailed(const RoomError&) {}
  virtual void OnJoinRandomFailed(const RoomError&) {}
  /// Also for the room's creator.
  virtual void OnJoinedRoom() {}
  /// Also for the writer, and even when a value stays the same.
  virtual void OnRoomPropertiesUpdate(const RoomProperties& /*changes*/) {}
  /// The room may have a new master client now.
  virtual void OnPlayerLeftRoom(ActorNumber) {}

 protected:
  RoomListener();
  ~RoomListener();
};

}  // namespace olvex
