#pragma once

#include <list>

#include "Platform/Task/Detach.h"

namespace olvex {

/// Lets one cloud operation run at a time, in the order asked. So each change builds on the last, a reload cannot
/// bring back what a write has just replaced, and no write is sent under the next player's login.
class CloudQueue {
 public:
  /// Queues `operation` now. It finishes even if the returned task is dropped, and must not itself wait for the queue.
  static Task<bool> Run(Task<bool> operation) { return Detach(RunInTurn(std::move(operation))); }

 private:
  class Place {
   public:
    Place() { line_.push_back(this); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { line_.remove(this); }

    bool IsFirst() const { return line_.front() == this; }

   private:
    static inline std::list<const Place*> line_;
  };

  static Task<bool> RunInTurn(Task<bool> operation) {
    const Place place;
    co_await WaitUntil([&] { return place.IsFirst(); });
    co_return co_await operation;
  }
};

}  // namespace olvex
