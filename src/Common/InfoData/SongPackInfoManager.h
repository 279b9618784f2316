#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/System/Find.h"

namespace olvex {

/// Songs that the shop sells together.
struct SongPackInfo {
  static constexpr std::string_view kEmptySlot = "-";

  std::string packId;
  std::vector<std::string> songNames;
  /// Only the first song's, which is the title of a pack on sale.
  std::vector<std::string> songDisplayNames;
  bool isSale = false;
};

class SongPackInfoManager {
 public:
  static constexpr std::string_view PATH_RESOURCES = "InfoDatas/SongPackInfo";

  void ReadSongPackInfo();
  const SongPackInfo* GetSongPackInfo(std::string_view packId) const {
    return FindBy(cSongPackInfoList, &SongPackInfo::packId, packId);
  }
  /// One jacket for each slot of the pack, empty for an empty slot.
  std::vector<std::string> GetSongPackSprite(std::string_view packId) const;

  std::vector<SongPackInfo> cSongPackInfoList;
};

}  // namespace olvex
