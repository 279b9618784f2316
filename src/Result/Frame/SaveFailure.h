#pragma once

#include "Platform/Task/Task.h"

/// How a screen owns up to a write that was given up: one message, however many writes fail, and none for a guest.
namespace olvex::SaveFailure {

void Report();
/// Gives the write's answer, and reports it when that is false.
Task<bool> Watch(Task<bool> write);

}  // namespace olvex::SaveFailure
