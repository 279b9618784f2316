#pragma once

#include <algorithm>

#include "Platform/Scene/Object.h"

namespace olvex {

/// The jump in size with which a label answers a change.
struct Pop {
  float expansionSize = 1;

  void Start(Object& object) const { object.scale = Vec3(expansionSize); }
  void Shrink(Object& object) const { object.scale = Vec3(std::max(object.scale.x - 3 * Time::Delta(), 1.0f)); }
};

}  // namespace olvex
