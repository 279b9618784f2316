#pragma once

#include <string>
#include <vector>

#include "Protocol/RoomValues.h"

namespace olvex {

/// A room as the service last described it.
struct RoomState {
  std::string name;
  ActorNumber localActor = 0;
  ActorNumber masterActor = 0;
  RoomProperties properties;
  /// In the order they came, the local player among them.
  std::vector<RoomPlayer> players;
};

}  // namespace olvex
