#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/InfoData/SongsInfo.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// The song catalogue. Its lists are copies that the caller may sort and change; pointers last until the next read.
class SongsInfoManager {
 public:
  static constexpr std::string_view SHEET_NAME = "SongsInfo";
  static constexpr std::string_view PATH_RESOURCES_EXTRACKINFO = "InfoDatas/ExTrackInfo";

  /// The sheet and then the extra tracks. A failed fetch changes nothing.
  Task<bool> ReadInfoDataAsync();
  Task<bool> ReadSongsInfoAsync();
  void ReadExTrackInfo();
  void SetSongs(std::vector<SongsInfo> songs);

  // These leave out unreleased songs, unless the player's debug record asks for them.
  std::vector<SongsInfo> GetSongsInfoList() const;
  std::vector<SongsInfo> GetFreePlayInfoList() const { return ListedWith(&SongsInfo::isFreePlaySong); }
  std::vector<SongsInfo> GetEventInfoList() const { return ListedWith(&SongsInfo::isEventSong); }
  std::vector<SongsInfo> GetPackInfoList() const { return ListedWith(&SongsInfo::isPackSong); }
  std::vector<SongsInfo> GetSaleInfoList() const { return ListedWith(&SongsInfo::isSaleSong); }
  std::vector<SongsInfo> GetRecommendInfoList() const;
  /// One entry for each chart in the folder of `diffLevel`, with that chart as its `filterDifficulty`.
  std::vector<SongsInfo> GetMatchedLevelSongsInfoList(int diffLevel) const;

  // These see every song.
  const std::vector<SongsInfo>& cSongInfoList() const { return songs_; }
  const std::vector<SongsInfo>& GetExTrackList() const { return cExTrackInfoList; }
  std::vector<SongsInfo> GetVsSelectInfoList() const;
  const SongsInfo* FindSongsInfo(std::string_view songName) const;
  const SongsInfo* FindSongsInfo(int songId) const;

  std::vector<SongsInfo> cExTrackInfoList;

 private:
  std::vector<SongsInfo> ListedWith(bool SongsInfo::*flag) const;

  std::vector<SongsInfo> songs_;
  // Lists look songs up for every cell that they draw.
  std::map<std::string, std::size_t, std::less<>> indexByName_;
  std::unordered_map<int, std::size_t> indexById_;
};

}  // namespace olvex
