#pragma once

#include <filesystem>
#include <vector>

#include "Build/Placeholders.h"
#include "Chart/Chart.h"
#include "Music/Arrangement.h"

namespace olvex::content {

/// A score with all that is derived from it.
struct Song {
  Score score;
  Arrangement arrangement;
  /// One for each of the score's chart orders.
  std::vector<Chart> charts;

  bool ChangesTempo() const;
};

/// Reads, arranges and charts one score; `source` is the content folder. Throws with the file's name on a fault.
Song LoadSong(const std::filesystem::path& file, const std::filesystem::path& source);

/// Every song of the content folder, in order of their file names.
std::vector<Song> LoadSongs(const std::filesystem::path& source);

/// What placeholders may ask. Throws when two songs or chart-lab charts share an id.
Facts FactsOf(const std::vector<Song>& songs);

}  // namespace olvex::content
