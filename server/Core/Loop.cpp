#include "Core/Loop.h"

#include <csignal>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <unistd.h>

#include "Platform/Core/Log.h"

namespace olvex::server {
namespace asio = boost::asio;
namespace {

/// A coroutine that starts at once and frees itself.
struct Unowned {
  struct promise_type {
    Unowned get_return_object() { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
};

}  // namespace

struct Loop::State {
  asio::io_context context{1};
  asio::signal_set signals{context, SIGTERM, SIGINT};
  asio::posix::stream_descriptor input{context};
  char ignoredInput[64];
  int runningTasks = 0;
  bool stopping = false;

  void Stop() {
    stopping = true;
    if (runningTasks == 0) context.stop();
  }

  void ReadInput() {
    input.async_read_some(asio::buffer(ignoredInput), [this](auto error, auto) { error ? Stop() : ReadInput(); });
  }

  Unowned Supervise(Task<> task) {
    ++runningTasks;
    try {
      co_await task;
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
    --runningTasks;
    if (stopping) Stop();
  }
};

Loop::Loop() : state_(std::make_unique<State>()) {
  state_->signals.async_wait([this](auto, int) { state_->Stop(); });
}

Loop::~Loop() = default;

asio::io_context& Loop::Context() { return state_->context; }

void Loop::Post(std::function<void()> action) { asio::post(state_->context, std::move(action)); }

void Loop::Start(Task<> task) {
  if (!state_->stopping) state_->Supervise(std::move(task));
}

void Loop::StopWhenInputEnds() {
  state_->input.assign(dup(STDIN_FILENO));
  state_->ReadInput();
}

void Loop::Run() { state_->context.run(); }

}  // namespace olvex::server
