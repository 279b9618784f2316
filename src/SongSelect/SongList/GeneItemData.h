#pragma once

#include <optional>
#include <span>
#include <string>

#include "Account/User/SongPlayDataManager.h"
#include "Common/InfoData/GenreInfoManager.h"
#include "Common/InfoData/SongsInfo.h"

namespace olvex {

/// How the player has done on a folder's charts. A chart counts under one rank and one medal at most.
struct FolderStatistics {
  int Count = 0;
  /// The average best score in percent.
  float Ach = 0;
  int Splus = 0;
  int S = 0;
  int AAA = 0;
  int AA = 0;
  int A = 0;
  int AJ = 0;
  int FC = 0;
  int EH = 0;
  int HA = 0;

  static FolderStatistics Of(std::span<const SongPlayDataSetting> records);

  /// What every chart has reached: `Rank::A` or better, and `Medal::Hard` or better.
  std::optional<Rank> FolderRank() const;
  std::optional<Medal> FolderStatus() const;
};

/// An entry of the folder list.
struct GeneItemData {
  std::string Title;
  /// The folder's tag.
  int Lv = 0;
  GenreInfo::Classification Cls = GenreInfo::Classification::AllSongs;
  FolderStatistics statistics;

  bool IsLevelBand() const { return Lv < 200; }
};

/// The tags of the folders that are not level bands.
namespace FolderTag {
inline constexpr int kFreePlay = 2000;
inline constexpr int kBoss = 2010;
inline constexpr int kEvent = 2020;
inline constexpr int kPack = 2050;
inline constexpr int kSale = 2070;
inline constexpr int kRecommended = 2100;
inline constexpr int kAllSongs = 9900;
}  // namespace FolderTag

/// The songs of a genre folder; all of them for a tag that is no genre's.
std::vector<SongsInfo> SongsOfGenre(int tag);

}  // namespace olvex
