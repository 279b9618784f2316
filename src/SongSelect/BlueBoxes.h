#pragma once

#include <string>

#include "Account/User/MyUserData.h"
#include "Platform/Text/NumberFormat.h"

/// The player's blue boxes, which boosts and past events cost.
namespace olvex::BlueBoxes {

inline int Count() { return MyUserData::cUser().cPlayerDataMgr.cPlayerData.GetBlueBox(); }
/// What would be left after paying `cost`.
inline std::string CountText(int cost = 0) { return FormatNumber(Count() - cost, "00"); }
inline Task<bool> Spend(int cost) { return MyUserData::cUser().cPlayerDataMgr.DecrementBlueBoxAsync(-cost, 0); }

}  // namespace olvex::BlueBoxes
