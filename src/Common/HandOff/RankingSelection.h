#pragma once

#include <string>

#include "Common/System/Difficulty.h"
#include "Common/System/PlayModes.h"

namespace olvex {

/// Which leaderboard "Ranking" shows. Its view derives from this, and the screens that lead there write it.
struct RankingSelection {
  /// The song whose jacket is shown.
  static inline std::string songName;
  static inline std::string songNameDisplay;
  static inline bool rav = false;
  /// The id of a song, course or chart-lab chart, or the code of a total ranking.
  static inline int songID = 0;
  static inline int songLv = 0;
  /// The limit-break challenge entry; 99 is the challenge's total.
  static inline int lbjId = 0;
  static inline SongPlayMode songType = SongPlayMode::Regular;
  static inline Difficulty difficulty = Difficulty::Normal;
};

}  // namespace olvex
