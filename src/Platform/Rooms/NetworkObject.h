#pragma once

#include <functional>
#include <string>

#include "Platform/Rooms/RoomStream.h"
#include "Protocol/RoomMessages.h"

namespace olvex {

/// Base of something that one member of a room owns and every other member has a copy of. When the owner's is
/// destroyed, the copies are removed.
class NetworkObject {
 public:
  NetworkObject(const NetworkObject&) = delete;
  NetworkObject& operator=(const NetworkObject&) = delete;

  bool IsMine() const { return isMine_; }
  ActorNumber Owner() const { return id_.owner; }

  /// Makes this the local player's own object; the others make their copies with the `NetworkTemplate` of that name.
  /// Outside a room it stays local.
  void Instantiate(const std::string& templateName);

  /// Runs `OnCall` here at once and then on every copy. Only the owner may call.
  void CallAll(const std::string& name);

 protected:
  NetworkObject() = default;
  ~NetworkObject();

  /// On the owner's object at the serialisation rate; on a copy when it is made and whenever the values change.
  virtual void OnSerialize(RoomStream& stream) = 0;
  virtual void OnCall(const std::string& /*name*/, ActorNumber /*sender*/) {}
  /// The object is in the room no longer: its owner removed it or left, the scene changed, or this device left. It is
  /// for the object to take itself off the screen.
  virtual void OnRemoved() = 0;

 private:
  friend class RoomObjects;

  protocol::ObjectId id_;
  bool isMine_ = false;
};

/// While it lives, every other member's object of that template name gets a copy on this device, whether the object
/// came before it or comes later. The scene that shows such objects holds one.
class NetworkTemplate {
 public:
  NetworkTemplate(std::string name, std::function<NetworkObject&()> makeCopy);
  NetworkTemplate(const NetworkTemplate&) = delete;
  NetworkTemplate& operator=(const NetworkTemplate&) = delete;
  ~NetworkTemplate();

 private:
  friend class RoomObjects;

  std::string name_;
  std::function<NetworkObject&()> makeCopy_;
};

}  // namespace olvex
