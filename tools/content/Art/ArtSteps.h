#pragma once

#include <filesystem>

#include "Build/Plan.h"

namespace olvex::content {

/// Plans a PNG for every picture drawn under `source`/art.
void AddArtSteps(Plan& plan, const std::filesystem::path& source);

}  // namespace olvex::content
