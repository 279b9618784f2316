#pragma once

#include <vector>

#include "MultiPlay/WaitingRoom/MatchingManager.h"

namespace olvex {

/// Tells the player how full the room is and what it is waiting for.
class RoomStatus final : public Component {
 public:
  struct Refs {
    const MatchingManager& manager;
    Text& headCount;
    /// The text of each slot of the card list, which shows while no card covers it.
    std::vector<Text*> seats;
    Object& cards;
    Text& hint;
    Button& ready;
    Button& songControl;
  };

  explicit RoomStatus(Refs refs) : refs_(std::move(refs)) {}

 private:
  void Update() override;
  std::string_view Hint(int players) const;
  void ShowReadyControl(bool isReady) const;

  Refs refs_;
};

}  // namespace olvex
