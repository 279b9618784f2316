#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "Platform/Task/Background.h"
#include "Platform/Task/Detach.h"

namespace olvex::test {

/// A main loop on virtual time for tests that need tasks but no scene.
class TaskRunner {
 public:
  static constexpr double kFrame = 1.0 / 160;

  /// Called each frame before the tasks resume: the place to poll a network client or mix audio.
  std::function<void()> poll;

  void Step(double seconds = kFrame) {
    if (OutsideWork::Any()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame / 8));
    scheduler_.BeginFrame(seconds);
    if (poll) poll();
    scheduler_.ResumeTasks();
  }

  void RunFor(double seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) Step();
  }

  void RunUntil(const std::function<bool()>& condition) {
    for (const double limit = Time::Now() + 600; !condition(); Step()) {
      if (Time::Now() > limit) throw std::runtime_error("The condition never held");
    }
  }

  /// Runs frames until `task` ends and gives its result.
  template <class T>
  T Run(Task<T> task) {
    const auto state = std::make_shared<detail::DetachedState<T>>();
    TaskScope scope;
    scope.Start(detail::RunDetached(std::move(task), state));
    RunUntil([&] { return state->done; });
    return state->outcome.Take();
  }

 private:
  Scheduler scheduler_;
};

}  // namespace olvex::test
