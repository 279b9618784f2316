#include "Account/User/SongUnlockDataManager.h"

#include "Common/InfoData/Grobal.h"

namespace olvex {

Task<bool> SongUnlockDataManager::SaveUnlockSong(int songId, std::vector<Difficulty> eDiffs, int resendNumber) {
  return SaveUnlockSongs({{songId, std::move(eDiffs)}}, resendNumber);
}

Task<bool> SongUnlockDataManager::SaveUnlockSongs(std::vector<Charts> songs, int resendNumber) {
  return Change(resendNumber, [songs = std::move(songs)](List& unlocks) {
    for (const Charts& charts : songs) {
      const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(charts.songId);
      if (!song) {
        Log::Error("指定した曲名の楽曲IDが存在しない");
        return Edit::Refuse;
      }
      SongUnlockDataSetting& record = FindOrAppend(unlocks, {song->songId, song->songName});
      for (const Difficulty eDiff : charts.eDiffs) record.isUnlock[eDiff] = true;
    }
    return Edit::Write;
  });
}

bool SongUnlockDataManager::ExistsUnlockSong(int unlockSongId, Difficulty eDiff) const {
  const SongUnlockDataSetting* record = Find(unlockSongId);
  return record && record->isUnlock[eDiff];
}

}  // namespace olvex
