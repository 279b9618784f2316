/*
 * Declares the functions that build the Eight mode's scenes into a given Scene.
 */
#pragma once

#include "Platform/Scene/Scene.h"

namespace olvex {

void BuildEightSelectScene(Scene& scene);
void BuildEightScene(Scene& scene);
void BuildEightResultScene(Scene& scene);
void BuildEightIhenListScene(Scene& scene);

}  // namespace olvex
