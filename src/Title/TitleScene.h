#pragma once

#include "Platform/Scene/Scene.h"

namespace olvex {

void BuildTitleScene(Scene& scene);
void BuildCreditScene(Scene& scene);

}  // namespace olvex
