#pragma once

#include <span>

#include "Protocol/RoomValues.h"

namespace olvex {

/// Carries an object's values from its owner to its copies. `stream.Sync(name, rate, isReady)` writes them on the one
/// and reads them on the others, so the two orders cannot differ.
class RoomStream {
 public:
  static RoomStream Writing(RoomValues& values) { return {&values, {}}; }
  static RoomStream Reading(const RoomValues& values) { return {nullptr, values}; }

  bool IsWriting() const { return written_ != nullptr; }

  /// A value that is missing, or of another type than its variable, leaves the variable as it was.
  template <class... Ts>
  void Sync(Ts&... variables) {
    (SyncOne(variables), ...);
  }

 private:
  RoomStream(RoomValues* written, std::span<const RoomValue> unread) : written_(written), unread_(unread) {}

  template <class T>
  void SyncOne(T& variable) {
    if (IsWriting()) {
      written_->emplace_back(std::in_place_type<T>, variable);
    } else if (!unread_.empty()) {
      if (const T* value = std::get_if<T>(&unread_.front())) variable = *value;
      unread_ = unread_.subspan(1);
    }
  }

  RoomValues* written_;
  std::span<const RoomValue> unread_;
};

}  // namespace olvex
