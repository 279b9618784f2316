#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Platform/Rooms/NetworkObject.h"

namespace olvex {

/// The room's objects as this device knows them. It keeps another member's object even while no scene has a template
/// for it, so members need not change scenes in the same frame. Any object it calls may create or destroy others.
class RoomObjects {
 public:
  using Send = std::function<void(const protocol::Request&)>;

  explicit RoomObjects(Send send) : send_(std::move(send)) {}

  void Add(const NetworkTemplate& networkTemplate) { templates_.push_back(&networkTemplate); }
  void Forget(const NetworkTemplate& networkTemplate) { std::erase(templates_, &networkTemplate); }
  void AddOwn(NetworkObject& object, ActorNumber self, const std::string& templateName);
  void Forget(const NetworkObject& object);

  void Apply(const protocol::ObjectCreated& event);
  void Apply(const protocol::ObjectRemoved& event);
  void Apply(const protocol::ObjectCalled& event);
  void Apply(const protocol::ObjectStreamed& event);
  void RemoveOwnedBy(ActorNumber owner);
  void RemoveAll();

  void MakeMissingCopies();
  /// Asks the own objects for their values; `SendChanges` sends those that differ from the last sent.
  void Serialize();
  void SendChanges();

 private:
  struct Entry {
    std::string templateName;
    NetworkObject* object = nullptr;
    std::optional<RoomValues> values;
    bool hasUnsentValues = false;
  };
  using Entries = std::map<protocol::ObjectId, Entry>;

  void ForEach(void (RoomObjects::*visit)(protocol::ObjectId));
  void MakeCopy(protocol::ObjectId id);
  void WriteValues(protocol::ObjectId id);
  void ReadValues(protocol::ObjectId id);
  void Remove(protocol::ObjectId id);
  NetworkObject* Find(protocol::ObjectId id) const;

  Send send_;
  Entries entries_;
  std::vector<const NetworkTemplate*> templates_;
  std::int32_t lastSerial_ = 0;
};

}  // namespace olvex
