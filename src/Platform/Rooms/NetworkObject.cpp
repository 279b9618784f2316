/*
 * Ties objects and templates to the room client's registry for as long as they live.
 */
#include "Platform/Rooms/NetworkObject.h"

#include "Platform/Rooms/RoomClient.h"

namespace olvex {

NetworkObject::~NetworkObject() {
  // The client may be gone before the object is, and then there is nothing to leave.
  if (RoomClient::Exists()) RoomClient::Instance().objects_.Forget(*this);
}

void NetworkObject::Instantiate(const std::string& templateName) {
  // Set outside a room too, so that `CallAll` still runs the call here.
  isMine_ = true;
  RoomClient& client = RoomClient::Instance();
  if (const RoomState* room = client.CurrentRoom()) client.objects_.AddOwn(*this, room->localActor, templateName);
}

void NetworkObject::CallAll(const std::string& name) {
  // On a copy the call is silently dropped.
  if (!isMine_) return;
  // Sent first, so that whatever the call sends in its turn reaches the others after it.
  RoomClient::Instance().SendInRoom(protocol::CallObject{id_.serial, name});
  OnCall(name, id_.owner);
}

NetworkTemplate::NetworkTemplate(std::string name, std::function<NetworkObject&()> makeCopy)
    : name_(std::move(name)), makeCopy_(std::move(makeCopy)) {
  RoomClient::Instance().objects_.Add(*this);
}

NetworkTemplate::~NetworkTemplate() {
  if (RoomClient::Exists()) RoomClient::Instance().objects_.Forget(*this);
}

}  // namespace olvex
