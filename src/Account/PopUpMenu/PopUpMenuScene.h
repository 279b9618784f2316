#pragma once

#include "Account/PopUpMenu/tPopUpMenu.h"

namespace olvex {

/// Where a header's menu button is. The open menu has its close button in the same place.
inline constexpr Rect kPopUpMenuButton{1790, 20, 98, 72};

tPopUpMenu& BuildPopUpMenu(Object& canvas, tFade& fade);

}  // namespace olvex
