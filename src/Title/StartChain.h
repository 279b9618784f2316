#pragma once

#include "Title/TapText.h"

namespace olvex {

enum class StartOutcome {
  /// The next scene has been asked for.
  Started,
  Failed,
  VersionNotValid,
};

/// Everything between the title's tap and the menu: the version check, the master tables, the file lists and, with
/// automatic login, the player's account. A step may also fail by throwing.
Task<StartOutcome> RunStartChain(TapText* prompt);

}  // namespace olvex
