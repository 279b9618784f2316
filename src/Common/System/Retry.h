#pragma once

#include <type_traits>

#include "Platform/Task/Task.h"
#include "Platform/Task/Wait.h"

namespace olvex {

/// How often something is tried when its resend count is 0 or less.
constexpr int kRetryBound = 5;

/// Counts a failed try in `tries` and tells whether to stop trying.
constexpr bool IsResendLoopBreak(bool succeeded, int resendNumber, int& tries) {
  return succeeded || ++tries >= (resendNumber >= 1 ? resendNumber : kRetryBound);
}

/// Awaits `attempt()` until its result tests true or `resendNumber` tries are used up, with a growing pause between
/// them, and gives the last result. `attempt` returns a task; it is not itself a coroutine.
template <class Attempt>
std::invoke_result_t<Attempt&> Retry(int resendNumber, Attempt attempt) {
  constexpr double kPauseStep = 0.2;
  for (int tries = 0;;) {
    auto result = co_await attempt();
    if (IsResendLoopBreak(static_cast<bool>(result), resendNumber, tries)) co_return result;
    co_await Delay(kPauseStep * tries);
  }
}

}  // namespace olvex
