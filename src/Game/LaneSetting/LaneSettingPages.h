#pragma once

#include "Game/LaneSetting/tLaneSettingCommonSettingManager.h"
#include "Game/LaneSetting/tLaneSettingMgr.h"

namespace olvex {

/// Fills the manager's six pages with their rows.
void FillLaneSettingPages(tLaneSettingMgr& manager, tLaneSettingCommonSettingManager& common);

}  // namespace olvex
