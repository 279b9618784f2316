#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Account/User/SongPlayCheck.h"

namespace olvex {

/// The charts that a boss, mission, event or course releases.
struct SongUnlock {
  static constexpr std::string_view DIFF_NORMAL = "Nor";
  static constexpr std::string_view DIFF_HARD = "Har";
  static constexpr std::string_view DIFF_MASTER = "Mas";
  static constexpr std::string_view DIFF_INSANITY = "Ins";
  static constexpr std::string_view DIFF_MASTER_UNDER = "MaU";
  static constexpr std::string_view DIFF_HARD_UNDER = "HaU";

  int songId = 0;
  std::string songName;
  std::vector<Difficulty> eDiffList;

  /// Reads a song's name with one of the suffixes above, or alone for all its charts but a locked Insanity. Nothing
  /// when the catalogue has no such song.
  static std::optional<SongUnlock> AnalysisUnlockSongName(std::string_view unlockSongName);
  /// Those of the named charts that `player` cannot play yet; nothing when there are none.
  static std::optional<SongUnlock> StillLocked(std::string_view unlockSongName, const SongPlayCheck& player);
};

}  // namespace olvex
