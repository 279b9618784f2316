#include "Platform/Task/Scheduler.h"

#include "Platform/Core/Fault.h"
#include "Platform/Task/Wait.h"

namespace olvex {

Scheduler::Scheduler() { waits_.reserve(256); }

Scheduler::~Scheduler() { processTasks_.CancelAll(); }

void Scheduler::BeginFrame(double deltaSeconds) {
  delta_ = deltaSeconds;
  now_ += deltaSeconds;
  ++frame_;
}

void Scheduler::ResumeTasks() {
  // A resumed task may add waits, which keep until the next frame, or cancel others, which leaves nulls.
  const size_t count = waits_.size();
  for (size_t i = 0; i < count; ++i) {
    if (waits_[i] == nullptr) continue;
    bool isOver = false;
    // A condition that throws would do so in every frame: it is reported once and its task never resumes.
    if (!Fault::Guard([&] { isOver = waits_[i]->IsOver(); })) waits_[i] = nullptr;
    if (isOver) std::exchange(waits_[i], nullptr)->Resume();
  }
  std::erase(waits_, nullptr);
}

}  // namespace olvex
