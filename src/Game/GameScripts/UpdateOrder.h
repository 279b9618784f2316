#pragma once

/// The order in which the parts of a play take their turn in a frame. The HUD follows at the default order.
namespace olvex::UpdateOrder {

enum : int { kClock = -100, kSpawner, kLanes, kTouches, kJudge, kNotes };

}  // namespace olvex::UpdateOrder
