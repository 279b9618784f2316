#pragma once

#include <chrono>
#include <thread>

namespace olvex {

/// Paces frames by the wall clock, asleep between them.
class FrameLimiter {
 public:
  /// Sleeps until the next frame is due and gives the seconds since the last one began.
  double Wait(int framesPerSecond) {
    // Deadlines follow each other, so oversleeping does not lower the rate; after a late frame they start afresh.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    due_ = std::max(due_ + period, Clock::now() - period / 2);
    std::this_thread::sleep_until(due_);
    const Clock::time_point previous = std::exchange(last_, Clock::now());
    return std::chrono::duration<double>(last_ - previous).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

}  // namespace olvex
