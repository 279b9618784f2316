/*
 * Sorts a copy of the song list by name or by the player's record and returns it, leaving the
 * caller's list as it was.
 */
#include "SongSelect/SongList/tSongSelectRearranging.h"

#include <algorithm>

#include "Account/User/MyUserData.h"
#include "Platform/Text/Unicode.h"

namespace olvex::tSongSelectRearranging {
namespace {

// Descending order swaps the arguments instead of reversing the result, which would also reverse
// songs that tie.
void Order(std::vector<SongsInfo>& songs, bool descending, auto precedes) {
  std::ranges::stable_sort(
      songs, [&](const SongsInfo& a, const SongsInfo& b) { return descending ? precedes(b, a) : precedes(a, b); });
}

}  // namespace

std::vector<SongsInfo> OrderBySongName(std::vector<SongsInfo> cSongInfoList, bool isOrderByMode) {
  Order(cSongInfoList, isOrderByMode,
        [](const SongsInfo& a, const SongsInfo& b) { return Unicode::Collate(a.displayName, b.displayName) < 0; });
  return cSongInfoList;
}

std::vector<SongsInfo> SongsInfoOrder(std::vector<SongsInfo> cSongInfoList, SortType sortType, bool isOrderByMode) {
  const SongPlayDataManager& plays = MyUserData::cUser().cSongPlayDataMgr;
  for (SongsInfo& song : cSongInfoList) {
    const SongPlayDataSetting record = plays.GetSongPlayData(SongPlayMode::Regular, song.filterDifficulty, song.songId);
    // Looked up once for each song before sorting, so comparisons need no further lookups. Medals
    // rank by their enum value, so its order matters here.
    song.sortValue = sortType == SortType::Score ? record.Score : static_cast<int>(record.Medal);
  }
  Order(cSongInfoList, isOrderByMode, [](const SongsInfo& a, const SongsInfo& b) { return a.sortValue < b.sortValue; });
  return cSongInfoList;
}

}  // namespace olvex::tSongSelectRearranging
