#pragma once

#include <filesystem>

#include "Build/Plan.h"
#include "Build/Songbook.h"

namespace olvex::content {

/// The song's data files: its audio, the layers of each chart and, if it changes, its tempo.
void AddSongSteps(Plan& plan, const Song& song);

/// What ships with the game: the looping music, the sound effects and the Eight mode's charts.
void AddSystemSteps(Plan& plan, const std::filesystem::path& source);

}  // namespace olvex::content
