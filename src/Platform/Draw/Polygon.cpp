/*
 * Clips a convex polygon against one edge at a time, building the result apart so that corners
 * still to be read are not overwritten.
 */
#include "Platform/Draw/Polygon.h"

#include <algorithm>

namespace olvex {

void Polygon::Keep(Edge edge) {
  const auto corners = Corners();
  const auto isKept = [&](const Corner& corner) { return glm::dot(edge, corner.place) >= 0; };
  if (std::all_of(corners.begin(), corners.end(), isKept)) return;

  Polygon kept;
  for (size_t i = 0; i < count_; ++i) {
    const Corner& from = corners_[i];
    const Corner& to = corners_[(i + 1) % count_];
    const float fromSide = glm::dot(edge, from.place);
    const float toSide = glm::dot(edge, to.place);
    if (fromSide >= 0) kept.Add(from);
    if ((fromSide >= 0) == (toSide >= 0)) continue;
    // One side is negative and the other is not, so the divisor cannot be zero: 3 and -1 give 3 /
    // 4, a crossing three quarters along.
    const float t = fromSide / (fromSide - toSide);
    kept.Add({glm::mix(from.place, to.place, t), glm::mix(from.uv, to.uv, t), glm::mix(from.color, to.color, t)});
  }
  count_ = kept.count_;
  std::copy_n(kept.corners_.begin(), count_, corners_.begin());
}

}  // namespace olvex
