#pragma once

#include "Report.h"

namespace olvex::bench {

/// Tours every scene as a registered player, and scrolls the song list over a small and a huge catalogue.
Report MeasureScreens();

}  // namespace olvex::bench
