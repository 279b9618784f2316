#pragma once

#include "Platform/Task/Detach.h"
#include "Platform/Task/Line.h"

namespace olvex {

/// Lets one cloud operation run at a time, in the order asked. So each change builds on the last, a reload cannot
/// bring back what a write has just replaced, and no write is sent under the next player's login.
class CloudQueue {
 public:
  /// Queues `operation` now. It finishes even if the returned task is dropped, and must not itself wait for the queue.
  static Task<bool> Run(Task<bool> operation) { return Detach(RunInTurn(std::move(operation))); }

 private:
  static Task<bool> RunInTurn(Task<bool> operation) {
    const Line::Place place(line_);
    co_await place.Turn();
    co_return co_await operation;
  }

  static inline Line line_;
};

}  // namespace olvex
