#pragma once

#include "Music/Arrangement.h"

namespace olvex::content {

/// Lays the score's passages out by its form and has the style's band play them.
Arrangement Arrange(const Score& score);

}  // namespace olvex::content
