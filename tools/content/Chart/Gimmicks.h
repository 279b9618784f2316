#pragma once

#include "Chart/Rhythm.h"

namespace olvex::content {

/// Adds the random taps, damage notes, dummy holds and glitches that the order asks for.
void AddGimmicks(const Charting& charting, Chart& chart);

}  // namespace olvex::content
