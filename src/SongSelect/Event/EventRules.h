#pragma once

#include <string_view>

#include "Common/InfoData/EventInfoManager.h"

/// The rules that current and past events share.
namespace olvex::EventRules {

/// The gauge level of relief pattern `ptn` for a player who has tried `playcount` times before.
int GaugeInt(int ptn, int playcount);
/// How the notice words a relief pattern.
std::string_view GaugeTable(int gauge);
/// Normal for anything that is no difficulty's name.
Difficulty diffenum(std::string_view diff);

inline bool IsMedley(const EventInfo& event) { return event.diff == "Medley"; }
/// Whether the player holds the unlock that an event asks for.
bool OpenCheck(std::string_view prerequisite);
/// How often the player has tried the event.
int PlayCount(const EventInfo& event);

}  // namespace olvex::EventRules
