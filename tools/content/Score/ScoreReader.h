#pragma once

#include <filesystem>

#include "Score/Score.h"

namespace olvex::content {

/// Reads a score and, from the folder `styles`, the style that it names. Throws on any fault.
Score ReadScore(const std::filesystem::path& file, const std::filesystem::path& styles);

}  // namespace olvex::content
