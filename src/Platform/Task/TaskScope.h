#pragma once

#include <vector>

#include "Platform/Core/Fault.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// Owns running tasks and cancels those still unfinished when it goes.
class TaskScope {
 public:
  TaskScope() = default;
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;

  /// Runs `task` now, up to its first wait. Its result is dropped and an error that escapes it is logged.
  template <class T>
  void Start(Task<T> task) {
    Adopt(Supervise(std::move(task)));
  }

  /// Not to be called from one of this scope's own tasks.
  void CancelAll() { tasks_.clear(); }
  bool IsIdle() const;

 private:
  template <class T>
  static Task<> Supervise(Task<T> task) {
    try {
      co_await task;
    } catch (const std::exception& error) {
      Fault::Report(error);
    }
  }
  void Adopt(Task<> task);

  std::vector<Task<>> tasks_;
};

}  // namespace olvex
