#pragma once

#include "Account/MyPage/tMyPage.h"

namespace olvex {

/// Builds the panel's pages in `body`, and its windows and the component under `root`, which covers the canvas.
tMyPage& BuildMyPage(Object& root, Object& body);

}  // namespace olvex
