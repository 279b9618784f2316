#pragma once

#include <string>

#include "Common/HandOff/RhythmResult.h"
#include "Common/System/PlayModes.h"

namespace olvex {

namespace MedalManager {

/// A DAN course is also judged by the life left in the hand-offs.
Medal GetMedal(const RhythmResult& cResult, PlayModes playMode, int gaugeLevel);

}  // namespace MedalManager

namespace MedalImage {

/// Empty for `Medal::None` and `Medal::Clear`.
std::string GetMedalImage(Medal medal);

}  // namespace MedalImage

}  // namespace olvex
