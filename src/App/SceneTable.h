#pragma once

#include <vector>

#include "Platform/Scene/Scene.h"

namespace olvex {

/// Every scene by name. The game starts on the first.
std::vector<SceneEntry> SceneTable();

}  // namespace olvex
