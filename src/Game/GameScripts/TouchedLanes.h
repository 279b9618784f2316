#pragma once

#include <algorithm>
#include <array>

#include "Game/Rules/ChartPlan.h"
#include "Platform/Scene/Collider.h"

namespace olvex {

/// The lanes under a point of the screen, in the order the ray meets them. A lane's collider is named by its number.
class TouchedLanes {
 public:
  explicit TouchedLanes(Vec2 screenPoint) {
    std::array<RaycastHit, kMaxHits> hits;
    for (const RaycastHit& hit : Raycast(screenPoint, hits)) {
      const std::string& name = hit.object->name;
      if (name.size() == 1 && name[0] >= '0' && name[0] < '0' + LANEMAX) lanes_[count_++] = name[0] - '0';
    }
  }

  const int* begin() const { return lanes_.data(); }
  const int* end() const { return lanes_.data() + count_; }
  bool IsEmpty() const { return count_ == 0; }
  bool Contains(int lane) const { return std::find(begin(), end(), lane) != end(); }

 private:
  static constexpr std::size_t kMaxHits = 11;

  std::array<int, kMaxHits> lanes_{};
  std::size_t count_ = 0;
};

}  // namespace olvex
