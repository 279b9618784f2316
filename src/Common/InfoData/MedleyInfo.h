#pragma once

#include <array>
#include <string>

#include "Common/System/Difficulty.h"

namespace olvex {

/// One slot of a course.
struct MedleySongData {
  /// "n" in an empty slot.
  std::string songFileName;
  /// The code that `GetDifficulty` reads.
  int diffLevel = 0;

  bool IsEmpty() const { return songFileName == "n"; }
  Difficulty GetDifficulty() const {
    if (diffLevel == 1) return Difficulty::Hard;
    if (diffLevel == 2) return Difficulty::Master;
    return diffLevel >= 3 && diffLevel <= 5 ? Difficulty::Insanity : Difficulty::Normal;
  }
};

/// Three songs under one gauge.
struct MedleyInfo {
  std::string medleyName;
  std::array<MedleySongData, 3> medleySongs;
  int medleyDiffLevel = 0;
  int gaugeLevel = 0;
  /// In blue boxes.
  int cost = 0;
  std::string iconId;
  std::string unlockSongName;
  /// The key of its scores.
  int medleyId = 0;
};

/// Up to five songs on one life.
struct DanInfo {
  std::string medleyName;
  std::array<MedleySongData, 5> medleySongs;
  /// The grade, or from 101 to 112 the tier of a random course.
  int medleyDiffLevel = 0;
  std::array<int, 6> damage{};
  int life = 0;
  int goldLife = 0;
  int cost = 0;
  int medleyId = 0;
  /// Means something for random courses only.
  bool isLock = false;
};

}  // namespace olvex
