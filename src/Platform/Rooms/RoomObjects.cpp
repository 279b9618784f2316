/*
 * Maps object ids to entries that hold the last known values and, if there is one, the local
 * object. Own objects are written by Serialize and sent by SendChanges; the others are created,
 * updated and removed by events. Because calls into objects may change the map, entries are looked
 * up again after each such call.
 */
#include "Platform/Rooms/RoomObjects.h"

#include <algorithm>
#include <utility>

namespace olvex {

using protocol::ObjectId;

void RoomObjects::AddOwn(NetworkObject& object, ActorNumber self, const std::string& templateName) {
  Forget(object);
  // Serials only count up, even across RemoveAll: with self 3 and lastSerial_ 4 the new id is {3,
  // 5}.
  object.id_ = {self, ++lastSerial_};
  entries_[object.id_] = {templateName, &object};
  send_(protocol::CreateObject{lastSerial_, templateName});
}

void RoomObjects::Forget(const NetworkObject& object) {
  if (Find(object.id_) != &object) return;
  if (object.isMine_) {
    entries_.erase(object.id_);
    send_(protocol::RemoveObject{object.id_.serial});
  } else {
    // The entry of another member's object stays, so that MakeMissingCopies can make a new copy
    // later.
    entries_.at(object.id_).object = nullptr;
  }
}

void RoomObjects::Apply(const protocol::ObjectCreated& event) {
  // An id that is already known keeps its entry and its object.
  entries_.try_emplace(event.id, Entry{event.templateName});
  MakeCopy(event.id);
}

void RoomObjects::Apply(const protocol::ObjectRemoved& event) { Remove(event.id); }

void RoomObjects::Apply(const protocol::ObjectCalled& event) {
  if (NetworkObject* object = Find(event.id)) object->OnCall(event.name, event.id.owner);
}

void RoomObjects::Apply(const protocol::ObjectStreamed& event) {
  // Stored even when there is no copy yet, so that a later one starts from these values.
  if (const auto entry = entries_.find(event.id); entry != entries_.end()) entry->second.values = event.values;
  ReadValues(event.id);
}

void RoomObjects::RemoveOwnedBy(ActorNumber owner) {
  // Searched afresh each time, since Remove may change the map. With keys {2, 7}, {3, 1}, {3, 4}
  // and {4, 1}, owner 3 gives {3, 1}, then {3, 4}, and stops at {4, 1}.
  const auto first = [&] { return entries_.lower_bound({owner, INT32_MIN}); };
  while (first() != entries_.end() && first()->first.owner == owner) Remove(first()->first);
}

void RoomObjects::RemoveAll() { ForEach(&RoomObjects::Remove); }
void RoomObjects::MakeMissingCopies() { ForEach(&RoomObjects::MakeCopy); }
void RoomObjects::Serialize() { ForEach(&RoomObjects::WriteValues); }

void RoomObjects::SendChanges() {
  for (auto& [id, entry] : entries_) {
    if (std::exchange(entry.hasUnsentValues, false)) send_(protocol::StreamObject{id.serial, *entry.values});
  }
}

// Goes by key rather than by iterator, since a visit may add and remove entries.
void RoomObjects::ForEach(void (RoomObjects::*visit)(ObjectId)) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const ObjectId id = entry->first;
    (this->*visit)(id);
    // Works even if the visit erased id. An entry added with a higher key is still visited in this
    // pass, one with a lower key is not.
    entry = entries_.upper_bound(id);
  }
}

void RoomObjects::MakeCopy(ObjectId id) {
  if (Find(id) != nullptr) return;
  const auto match = std::ranges::find(templates_, entries_.at(id).templateName, &NetworkTemplate::name_);
  // Without a template the entry just waits for a later MakeMissingCopies.
  if (match == templates_.end()) return;
  NetworkObject& copy = (*match)->makeCopy_();
  if (!entries_.contains(id)) return copy.OnRemoved();
  copy.id_ = id;
  entries_.at(id).object = &copy;
  ReadValues(id);
}

void RoomObjects::WriteValues(ObjectId id) {
  NetworkObject* object = Find(id);
  if (object == nullptr || !object->isMine_) return;
  RoomValues values;
  RoomStream stream = RoomStream::Writing(values);
  object->OnSerialize(stream);
  const auto entry = entries_.find(id);
  // Values never written before count as different, so the first ones are always marked for
  // sending.
  if (entry == entries_.end() || entry->second.values == values) return;
  entry->second.values = std::move(values);
  entry->second.hasUnsentValues = true;
}

void RoomObjects::ReadValues(ObjectId id) {
  NetworkObject* object = Find(id);
  if (object == nullptr) return;
  // A copy, because OnSerialize may erase the entry while the stream still reads from the values.
  if (const auto values = entries_.at(id).values) {
    RoomStream stream = RoomStream::Reading(*values);
    object->OnSerialize(stream);
  }
}

void RoomObjects::Remove(ObjectId id) {
  NetworkObject* object = Find(id);
  // Erased before OnRemoved, so that a Forget from within finds nothing and sends no second
  // RemoveObject.
  entries_.erase(id);
  if (object == nullptr) return;
  // The service still holds an object whose creation crossed a change of scene on the wire.
  if (object->isMine_) send_(protocol::RemoveObject{id.serial});
  object->OnRemoved();
}

NetworkObject* RoomObjects::Find(ObjectId id) const {
  const auto entry = entries_.find(id);
  return entry == entries_.end() ? nullptr : entry->second.object;
}

}  // namespace olvex
