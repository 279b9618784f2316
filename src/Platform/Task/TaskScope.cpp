/*
 * Stores started coroutines and sweeps out finished ones whenever another is adopted.
 */
#include "Platform/Task/TaskScope.h"

#include <algorithm>

namespace olvex {

bool TaskScope::IsIdle() const {
  return std::all_of(tasks_.begin(), tasks_.end(), [](const Task<>& task) { return task.coroutine_.done(); });
}

void TaskScope::Adopt(Task<> task) {
  std::erase_if(tasks_, [](const Task<>& old) { return old.coroutine_.done(); });
  const auto coroutine = task.coroutine_;
  tasks_.push_back(std::move(task));
  // Resumed last and through the copied handle, since the task may start others and so reallocate
  // the list.
  coroutine.resume();
}

}  // namespace olvex
