/*
 * Records which difficulties of each song are open, and answers lookups from the list held in
 * memory. Unlocking and locking share SetUnlocked, which hands an edit of the list to the base
 * class and differs only in the flag it sets.
 */
#include "Account/User/SongUnlockDataManager.h"

#include "Common/InfoData/Grobal.h"

namespace olvex {

Task<bool> SongUnlockDataManager::SaveUnlockSong(int songId, std::vector<Difficulty> eDiffs, int resendNumber) {
  return SaveUnlockSongs({{songId, std::move(eDiffs)}}, resendNumber);
}

Task<bool> SongUnlockDataManager::SaveUnlockSongs(std::vector<Charts> songs, int resendNumber) {
  return SetUnlocked(std::move(songs), true, resendNumber);
}

Task<bool> SongUnlockDataManager::LockSongs(std::vector<Charts> songs, int resendNumber) {
  return SetUnlocked(std::move(songs), false, resendNumber);
}

Task<bool> SongUnlockDataManager::SetUnlocked(std::vector<Charts> songs, bool isUnlock, int resendNumber) {
  return Change(resendNumber, [songs = std::move(songs), isUnlock](List& unlocks) {
    for (const Charts& charts : songs) {
      const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(charts.songId);
      if (!song) {
        Log::Error("指定した曲名の楽曲IDが存在しない");
        // One unknown song refuses the whole batch, even when the songs before it have already
        // been edited in the list.
        return Edit::Refuse;
      }
      SongUnlockDataSetting& record = FindOrAppend(unlocks, {song->songId, song->songName});
      // Only the difficulties named here change; the record's others keep their state.
      for (const Difficulty eDiff : charts.eDiffs) record.isUnlock[eDiff] = isUnlock;
    }
    return Edit::Write;
  });
}

bool SongUnlockDataManager::ExistsUnlockSong(int unlockSongId, Difficulty eDiff) const {
  const SongUnlockDataSetting* record = Find(unlockSongId);
  return record && record->isUnlock[eDiff];
}

std::vector<SongUnlockDataManager::Charts> SongUnlockDataManager::Lacking(std::vector<Charts> songs) const {
  for (Charts& charts : songs) {
    // A song asked for in Normal and Hard with Normal already open is left with Hard, and a song
    // with nothing left is dropped below.
    std::erase_if(charts.eDiffs, [&](Difficulty eDiff) { return ExistsUnlockSong(charts.songId, eDiff); });
  }
  std::erase_if(songs, [](const Charts& charts) { return charts.eDiffs.empty(); });
  return songs;
}

}  // namespace olvex
