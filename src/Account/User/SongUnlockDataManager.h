#pragma once

#include <string>
#include <vector>

#include "Account/User/PlayFabUserDataBase.h"
#include "Common/System/Difficulty.h"

namespace olvex {

struct SongUnlockDataSetting {
  static constexpr const char* kKey = "0400_SongUnlockData";

  int SongID = 0;
  std::string SongFileName;
  PerDifficulty<bool> isUnlock;

  int Id() const { return SongID; }
  static void Members(auto& self, auto visit) {
    visit("SongID", self.SongID);
    visit("SongFileName", self.SongFileName);
    visit("IsNormalUnlock", self.isUnlock[Difficulty::Normal]);
    visit("IsHardUnlock", self.isUnlock[Difficulty::Hard]);
    visit("IsMasterUnlock", self.isUnlock[Difficulty::Master]);
    visit("IsInsanityUnlock", self.isUnlock[Difficulty::Insanity]);
  }
};

/// The charts that the player has unlocked.
class SongUnlockDataManager : public PlayFabListData<SongUnlockDataSetting> {
 public:
  struct Charts {
    int songId = 0;
    std::vector<Difficulty> eDiffs;
  };

  /// Adds to what is unlocked already. False for a song that the catalogue lacks.
  Task<bool> SaveUnlockSong(int songId, std::vector<Difficulty> eDiffs, int resendNumber);
  /// All of them in one write, or none.
  Task<bool> SaveUnlockSongs(std::vector<Charts> songs, int resendNumber);
  /// Takes back the unlocks of a purchase that could not be finished.
  Task<bool> LockSongs(std::vector<Charts> songs, int resendNumber);

  bool ExistsUnlockSong(int unlockSongId, Difficulty eDiff) const;
  /// Those of the charts that have not been unlocked.
  std::vector<Charts> Lacking(std::vector<Charts> songs) const;

 private:
  Task<bool> SetUnlocked(std::vector<Charts> songs, bool isUnlock, int resendNumber);
};

}  // namespace olvex
