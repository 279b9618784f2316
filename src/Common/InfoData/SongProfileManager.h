#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/System/Find.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// Ties a song's file name to its id, tempo and judge preset.
struct SongProfile {
  int songId = 0;
  std::string songFileName;
  std::string songName;
  std::string composer;
  /// 0 or less when the tempo changes, and so comes from the song's tempo file.
  float bpm = 0;
  float decisionPriset = 0;
};

class SongProfileManager {
 public:
  static constexpr std::string_view SHEET_NAME = "SongProfile";

  /// Appends, so that look-ups keep answering from the first read of a run.
  Task<bool> ReadSongProfileAsync();

  const SongProfile* FindSongProfile(std::string_view songFileName) const {
    return FindBy(cSongProfileList, &SongProfile::songFileName, songFileName);
  }
  const SongProfile* FindSongProfile(int songId) const {
    return FindBy(cSongProfileList, &SongProfile::songId, songId);
  }

  std::vector<SongProfile> cSongProfileList;
};

}  // namespace olvex
