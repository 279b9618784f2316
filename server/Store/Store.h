#pragma once

#include "Core/Workers.h"
#include "Store/Database.h"

namespace olvex::server {

/// The database as the services use it: they read on the loop and write on a thread that waits for the disk. Writes
/// that queue up behind one commit share the next, so the disk's speed does not limit their number.
class Store {
 public:
  Store(Loop& loop, const std::filesystem::path& file);

  /// Sees every write that has ended. Its rows must not be held across a `co_await`.
  Database& Reader() { return reader_; }

  /// Runs `change(Database&)` atomically and ends once it is durable. Writes end in the order they began.
  template <class Change>
  auto Write(Change change) {
    return thread_.Run([this, change = std::move(change)] { return change(writer_); });
  }

 private:
  void Commit(std::span<Workers::Errand* const> batch);

  Database writer_;
  Database reader_;
  Workers thread_;
};

}  // namespace olvex::server
