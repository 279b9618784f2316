/*
 * Enters a suspended wait in the scheduler's list, and blanks its entry if the wait is destroyed
 * first.
 */
#include "Platform/Task/Wait.h"

#include <algorithm>

namespace olvex {

void Wait::await_suspend(std::coroutine_handle<> task) {
  task_ = task;
  Scheduler::Instance().waits_.push_back(this);
}

Wait::~Wait() {
  if (!task_ || !Scheduler::Exists()) return;
  auto& waits = Scheduler::Instance().waits_;
  // Blanked and not erased, so the other entries keep their indices.
  std::replace(waits.begin(), waits.end(), this, static_cast<Wait*>(nullptr));
}

}  // namespace olvex
