#pragma once

#include <coroutine>
#include <utility>

#include "Platform/Task/Scheduler.h"

namespace olvex {

/// Something a task can await until a later frame. It withdraws itself when its task is cancelled.
class Wait {
 public:
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;

  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> task);
  void await_resume() {}

 protected:
  Wait() = default;
  ~Wait();

 private:
  friend class Scheduler;
  virtual bool IsOver() = 0;
  void Resume() { std::exchange(task_, {}).resume(); }

  std::coroutine_handle<> task_;
};

/// `co_await NextFrame();`
class [[nodiscard]] NextFrame final : public Wait {
  bool IsOver() override { return Time::Frame() > frame_; }

  std::int64_t frame_ = Time::Frame();
};

/// `co_await Delay(0.5);` in seconds of game time.
class [[nodiscard]] Delay final : public Wait {
 public:
  explicit Delay(double seconds) : due_(Time::Now() + seconds) {}

 private:
  // Summed frame times fall a rounding error short of the round figure they stand for.
  bool IsOver() override { return Time::Now() >= due_ - 1e-7; }

  double due_;
};

/// `co_await WaitUntil([&] { return done; });` asks once a frame, and does not wait when the condition holds already.
template <class Condition>
class [[nodiscard]] WaitUntil final : public Wait {
 public:
  explicit WaitUntil(Condition condition) : condition_(std::move(condition)) {}
  bool await_ready() { return condition_(); }

 private:
  bool IsOver() override { return condition_(); }

  Condition condition_;
};

}  // namespace olvex
