#pragma once

#include "Platform/Scene/Scene.h"

namespace olvex {

/// The tournament's page: the qualifying course, and the ways to play it and to its standings.
void BuildPelmoraScene(Scene& scene);

}  // namespace olvex
