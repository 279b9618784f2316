#pragma once

#include "MultiPlay/WaitingRoom/MatchingManager.h"

namespace olvex {

/// The layout of the waiting-room scene while the player is in no room.
struct Lobby {
  explicit Lobby(Object& page);

  void Wire(MatchingManager& manager) const;

  Object& root;
  Object& friends;
  TextField& roomId;
  Button& create;
  Button& join;
  Button& band13;
  Button& band15;
  Object& connecting;
  Object& offline;
  Button& reconnect;
};

}  // namespace olvex
