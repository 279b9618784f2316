#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <type_traits>

#include "Platform/Task/Wait.h"

namespace olvex {

/// Marks work that goes on outside the main loop, such as a request in flight or a file being decoded, for as long as
/// it lives. Virtual time slows to real time while there is any, so that it does not run away from that work.
class OutsideWork {
 public:
  OutsideWork() { ++count_; }
  OutsideWork(const OutsideWork&) { ++count_; }
  ~OutsideWork() { --count_; }
  OutsideWork& operator=(const OutsideWork&) = default;

  static bool Any() { return count_ > 0; }

 private:
  static inline std::atomic<int> count_ = 0;
};

/// Runs `job` on another thread and brings its result back to the main loop. For `Platform/` alone. The job must own
/// everything it touches. Cancelling the task calls `callOff` on the main loop and then waits for the job, which
/// `callOff` should therefore make short, as when it waits for the player.
template <class Job, class CallOff>
Task<std::invoke_result_t<Job>> InBackground(Job job, CallOff callOff) {
  auto result =
      std::async(std::launch::async, [job = std::move(job), work = OutsideWork()]() mutable { return job(); });
  // Declared after the result, so that it ends first.
  const struct CallingOff {
    ~CallingOff() {
      if (result.valid()) callOff();
    }
    decltype(result)& result;
    CallOff& callOff;
  } callingOff{result, callOff};
  co_await WaitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  co_return result.get();
}

/// The same for a job that cannot be called off: cancelling the task waits for it.
template <class Job>
Task<std::invoke_result_t<Job>> InBackground(Job job) {
  return InBackground(std::move(job), [] {});
}

}  // namespace olvex
