#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "Core/Loop.h"

namespace olvex::server {

/// Threads that do slow jobs for the tasks of a `Loop`, in the order they were asked for.
class Workers {
 public:
  struct Errand {
    std::function<void()> job;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    /// Keeps what the job throws for its waiter.
    void Attempt();
  };
  /// Attempts every errand of a batch. Their waiters resume only when it has returned.
  using BatchRunner = std::function<void(std::span<Errand* const>)>;

  Workers(Loop& loop, unsigned threadCount);
  /// One thread that takes all the waiting errands at a time.
  Workers(Loop& loop, BatchRunner runner);

  /// The task waits until `job` has run, so the job may refer to the task's variables.
  template <class Job, class Result = std::invoke_result_t<Job&>>
  Task<Result> Run(Job job) {
    if constexpr (std::is_void_v<Result>) {
      Errand errand{std::ref(job)};
      co_await HandOver{*this, errand};
    } else {
      std::optional<Result> result;
      Errand errand{[&] { result.emplace(job()); }};
      co_await HandOver{*this, errand};
      co_return std::move(*result);
    }
  }

 private:
  struct HandOver {
    Workers& workers;
    Errand& errand;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const;
  };

  std::vector<Errand*> Take(const std::stop_token& stop);
  void Work(const std::stop_token& stop);

  Loop& loop_;
  BatchRunner runner_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Errand*> queue_;
  std::vector<std::jthread> threads_;
};

}  // namespace olvex::server
