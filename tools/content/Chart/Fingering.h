#pragma once

#include "Chart/Rhythm.h"

namespace olvex::content {

/// Puts a rhythm into lanes: the tune by its contour, runs as stairs and trills, chords across both hands.
std::vector<ChartNote> ChooseLanes(const Charting& charting, const std::vector<Beat>& beats);

}  // namespace olvex::content
