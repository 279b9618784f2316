/*
 * Turns home-row keys into queued touches, and remembers for each held key the target it touches,
 * so that moves and the release go where that target is.
 */
#include "Platform/Input/KeyFingers.h"

#include <algorithm>

namespace olvex {
namespace {

std::int64_t SourceOf(int key) { return std::numeric_limits<std::int64_t>::min() + key; }

}  // namespace

void KeyFingers::SetTargets(std::span<const KeyTarget> targets, Fingers& fingers) {
  targets_.assign(targets.begin(), targets.end());
  std::sort(targets_.begin(), targets_.end(), [](const KeyTarget& a, const KeyTarget& b) {
    return std::pair(a.position.x, a.id) < std::pair(b.position.x, b.id);
  });
  for (int key = 0; key < kHomeRowKeys; ++key) {
    for (const KeyTarget& target : targets_) {
      if (!held_[key] || held_[key]->id != target.id || held_[key]->position == target.position) continue;
      held_[key] = target;
      fingers.Queue(SourceOf(key), TouchPhase::Moved, target.position);
    }
  }
}

void KeyFingers::Press(Key key, bool down, Fingers& fingers) {
  const int index = static_cast<int>(key);
  // A repeated press is dropped, and so is the release of a key that found no target.
  if (index >= kHomeRowKeys || down == held_[index].has_value()) return;
  if (!down) {
    fingers.Queue(SourceOf(index), TouchPhase::Ended, held_[index]->position);
    held_[index].reset();
    return;
  }
  const int count = static_cast<int>(targets_.size());
  // With 4 targets keys 0 to 3 touch targets 0 to 3, keys 6 to 9 touch 0 to 3 again, and keys 4
  // and 5 come out negative and touch nothing.
  const int target = index < count ? index : count - (kHomeRowKeys - index);
  if (target < 0) return;
  held_[index] = targets_[target];
  fingers.Queue(SourceOf(index), TouchPhase::Began, targets_[target].position, true);
}

}  // namespace olvex
