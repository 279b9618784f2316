#pragma once

#include <exception>

/// Errors that no game code caught. One screen's mistake is logged and counted rather than ending the game.
namespace olvex::Fault {

void Report(const std::exception& error);
int Count();

/// Runs `step` and reports what it throws. False when it threw.
template <class Step>
bool Guard(Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Report(error);
    return false;
  }
}

}  // namespace olvex::Fault
