#pragma once

#include <string>
#include <vector>

#include "Common/InfoData/Csv.h"
#include "Common/System/Difficulty.h"

namespace olvex {

/// One song of the catalogue.
struct SongsInfo {
  /// The key by which other tables name the song. `displayName` is what players see.
  std::string songName;
  std::string composer;
  std::string illustrator;
  PerDifficulty<std::string> chartCreator;
  float bpm = 0;
  /// The code of the rule in `NeedsUnlock`.
  int songPlayer = 0;
  /// Times ten, or `kUnknownLevel` or `kNoChartLevel`.
  PerDifficulty<int> diffLevel;
  /// Flag words such as "insLock", "Dl", "Mask" and "Rav".
  std::string special;
  float startPreviewTime = 0;
  float decisionPreset = 0;
  /// The difficulty that a list shows first.
  Difficulty filterDifficulty = Difficulty::Master;
  int songId = 0;
  std::string sortTag;
  bool isRecommendedSong = false;
  bool isFreePlaySong = false;
  bool isEventSong = false;
  bool isCourseSong = false;
  bool isVsSelectSong = false;
  bool isPackSong = false;
  bool isBossCourseSong = false;
  bool isSaleSong = false;
  bool isExTrack = false;
  bool isSecretSong = false;
  std::string displayName;
  PerDifficulty<bool> existsChart;
  /// Scratch space for whoever sorts a list.
  int sortValue = 0;
  bool isRelease = false;

  static SongsInfo FromRow(const CsvRow& row);

  std::vector<Difficulty> GetExistsDifficulty() const;
  /// The difficulties in the folder of `level`: ten steps wide below 130, five from there.
  std::vector<Difficulty> DifficultiesInBand(int level) const;
  /// Whether the chart is closed to a player who has not unlocked it.
  bool NeedsUnlock(Difficulty eDiff) const;
};

}  // namespace olvex
