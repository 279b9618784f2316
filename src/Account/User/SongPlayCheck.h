#pragma once

#include "Account/User/SongUnlockDataManager.h"
#include "Common/InfoData/Grobal.h"

namespace olvex {

/// Tells whether a chart is open to the player.
class SongPlayCheck {
 public:
  explicit SongPlayCheck(const SongUnlockDataManager& cSongUnlockMgr) : unlocks_(cSongUnlockMgr) {}

  /// False for a song that the catalogue lacks.
  bool IsSongPlay(int songId, Difficulty eDiff) const {
    const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(songId);
    return song && (!song->NeedsUnlock(eDiff) || unlocks_->ExistsUnlockSong(songId, eDiff));
  }

 private:
  Sibling<const SongUnlockDataManager> unlocks_;
};

}  // namespace olvex
