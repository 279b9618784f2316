#pragma once

#include <memory>

#include "Platform/Core/Log.h"
#include "Platform/Task/Wait.h"

namespace olvex {
namespace detail {

template <class T>
struct DetachedState {
  Outcome<T> outcome;
  bool done = false;
};

template <class T>
Task<> RunDetached(Task<T> task, std::shared_ptr<DetachedState<T>> state) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
    } else {
      state->outcome.return_value(co_await task);
    }
  } catch (const std::exception& error) {
    if (state.use_count() == 1) Log::Error("A task failed after its caller had gone: {}", error.what());
    state->outcome.unhandled_exception();
  }
  state->done = true;
}

template <class T>
Task<T> Join(std::shared_ptr<DetachedState<T>> state) {
  co_await WaitUntil([&] { return state->done; });
  co_return state->outcome.Take();
}

}  // namespace detail

/// Starts `task` now as the process's own, so that it finishes even when the screen that asked for it has gone; it
/// must therefore refer to no component. The returned task only waits for the result and may be dropped.
template <class T>
Task<T> Detach(Task<T> task) {
  auto state = std::make_shared<detail::DetachedState<T>>();
  Scheduler::Instance().ProcessTasks().Start(detail::RunDetached(std::move(task), state));
  return detail::Join(std::move(state));
}

}  // namespace olvex
