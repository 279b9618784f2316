#pragma once

#include <string>

#include "Platform/Task/Task.h"

namespace olvex {

/// Offers a picture of the screen, `text` and the game's web site on the share sheet, and ends when that closes.
Task<> ShareScreen(std::string text);

}  // namespace olvex
