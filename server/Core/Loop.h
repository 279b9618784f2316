#pragma once

#include <functional>
#include <memory>

#include "Platform/Task/Task.h"

namespace boost::asio {
class io_context;
}

namespace olvex::server {

/// The I/O thread. Every request is a task on it, so the services need no locks; slow work goes to `Workers`.
class Loop {
 public:
  Loop();
  ~Loop();

  boost::asio::io_context& Context();

  /// May be called from any thread.
  void Post(std::function<void()> action);
  /// Runs `task` to its end. It is dropped unstarted once the loop is stopping.
  void Start(Task<> task);

  /// The end of standard input then counts as SIGTERM: a parent that holds the other end cannot die unnoticed.
  void StopWhenInputEnds();
  /// Returns after SIGTERM or SIGINT, when the tasks under way have finished.
  void Run();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace olvex::server
