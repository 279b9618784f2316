/*
 * Fetches the song catalogue, indexes it by name and id, and hands out filtered lists.
 * `ReadInfoDataAsync` runs the whole load: the songs go through `SetSongs`, and then the ex tracks
 * are looked up among them. Lists are copies, while the find methods return pointers into
 * `songs_`, which the next `SetSongs` makes invalid.
 */
#include "Common/InfoData/SongsInfoManager.h"

#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/InfoData/PlayerRecords.h"
#include "Common/InfoData/ReadCSV.h"
#include "Common/System/Find.h"

namespace olvex {

namespace {

bool IsListed(const SongsInfo& song) { return song.isRelease || PlayerRecords::Current().IsDisplaySongInfo(); }

}  // namespace

Task<bool> SongsInfoManager::ReadInfoDataAsync() {
  // The songs must come first, since `ReadExTrackInfo` finds its names in their index. A failed
  // fetch leaves songs and ex tracks as they were.
  if (!co_await ReadSongsInfoAsync()) co_return false;
  ReadExTrackInfo();
  co_return true;
}

Task<bool> SongsInfoManager::ReadSongsInfoAsync() {
  std::vector<SongsInfo> songs;
  const auto describe = [](const CsvRow& row) { return "SongsInfoファイル読み込み失敗" + row[0]; };
  if (!co_await GoogleSpreadsheet::ReadInfoTable(SHEET_NAME, &songs, SongsInfo::FromRow, describe)) co_return false;
  SetSongs(std::move(songs));
  co_return true;
}

void SongsInfoManager::ReadExTrackInfo() {
  // The whole table is read before the list is cleared, so a missing table throws with the old
  // list intact.
  const auto names =
      ReadCSV::ReadRecords(PATH_RESOURCES_EXTRACKINFO, ReadCSV::Header::Skip, [](const CsvRow& row) { return row[0]; });
  cExTrackInfoList.clear();
  for (const std::string& name : names) {
    if (const SongsInfo* song = FindSongsInfo(name)) {
      // A copy, so a later `SetSongs` does not change it until the ex tracks are read again.
      cExTrackInfoList.push_back(*song);
    } else {
      Log::Error("ExTrackとSongsInfoで曲名の食い違いがある: {}", name);
    }
  }
}

// The indexes hold positions in `songs_`, so they are rebuilt with it. The first of two equal keys
// wins: if positions 3 and 9 share an id, that id finds position 3, though both songs still appear
// in the lists.
void SongsInfoManager::SetSongs(std::vector<SongsInfo> songs) {
  songs_ = std::move(songs);
  indexByName_.clear();
  indexById_.clear();
  for (std::size_t i = 0; i < songs_.size(); ++i) {
    indexByName_.try_emplace(songs_[i].songName, i);
    indexById_.try_emplace(songs_[i].songId, i);
  }
}

std::vector<SongsInfo> SongsInfoManager::GetSongsInfoList() const { return Filter(songs_, IsListed); }

// Takes a pointer to one of the flag members, so each flag's list applies the same release rule.
std::vector<SongsInfo> SongsInfoManager::ListedWith(bool SongsInfo::*flag) const {
  return Filter(songs_, [flag](const SongsInfo& song) { return song.*flag && IsListed(song); });
}

std::vector<SongsInfo> SongsInfoManager::GetRecommendInfoList() const {
  Log::Debug("MyUserData.cUser.cDebugModeMgr.cDebugModeSetting.IsDisplaySongInfo {}",
             PlayerRecords::Current().IsDisplaySongInfo());
  return ListedWith(&SongsInfo::isRecommendedSong);
}

std::vector<SongsInfo> SongsInfoManager::GetVsSelectInfoList() const {
  Log::Debug("VSセレクト更新");
  // Does not ask `IsListed`, so unreleased songs are included. A song with both flags appears
  // once.
  return Filter(songs_, [](const SongsInfo& song) { return song.isVsSelectSong || song.isBossCourseSong; });
}

// Gives one entry for each chart, not each song: with Master at 130 and Insanity at 134, folder
// 130 gets two copies that differ in `filterDifficulty`.
std::vector<SongsInfo> SongsInfoManager::GetMatchedLevelSongsInfoList(int diffLevel) const {
  std::vector<SongsInfo> charts;
  for (const SongsInfo& song : songs_) {
    if (!IsListed(song)) continue;
    for (const Difficulty eDiff : song.DifficultiesInBand(diffLevel))
      charts.emplace_back(song).filterDifficulty = eDiff;
  }
  return charts;
}

// Finds unreleased songs as well, and gives null for an unknown name.
const SongsInfo* SongsInfoManager::FindSongsInfo(std::string_view songName) const {
  const auto found = indexByName_.find(songName);
  return found == indexByName_.end() ? nullptr : &songs_[found->second];
}

const SongsInfo* SongsInfoManager::FindSongsInfo(int songId) const {
  const auto found = indexById_.find(songId);
  return found == indexById_.end() ? nullptr : &songs_[found->second];
}

}  // namespace olvex
