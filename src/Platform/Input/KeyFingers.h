#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Input/Fingers.h"
#include "Platform/Input/Key.h"

namespace olvex {

/// A place that a key can touch. A held key follows its target's id wherever that moves.
struct KeyTarget {
  int id = 0;
  Vec2 position{0};
};

/// Makes the home-row keys fingers on the targets, left to right. Keys that are left over count back from the right,
/// so that each hand keeps to its own side however few targets there are.
class KeyFingers {
 public:
  KeyFingers() { targets_.reserve(kHomeRowKeys); }

  void SetTargets(std::span<const KeyTarget> targets, Fingers& fingers);
  void Press(Key key, bool down, Fingers& fingers);

 private:
  std::vector<KeyTarget> targets_;
  std::array<std::optional<KeyTarget>, kHomeRowKeys> held_;
};

}  // namespace olvex
