/*
 * Groups table rows, one song each, into packs by id, and finds the jackets of a pack.
 */
#include "Common/InfoData/SongPackInfoManager.h"

#include "Common/InfoData/ReadCSV.h"
#include "Common/SongData/SongData.h"

namespace olvex {

void SongPackInfoManager::ReadSongPackInfo() {
  cSongPackInfoList.clear();
  ReadCSV::ForEachRow(PATH_RESOURCES, ReadCSV::Header::Skip, [this](const CsvRow& row) {
    // Rows of one pack need not be adjacent. Three rows with one id make one pack with three song
    // names, but the display name and sale flag of the first row.
    if (SongPackInfo* pack = FindBy(cSongPackInfoList, &SongPackInfo::packId, row[0])) {
      pack->songNames.push_back(row[1]);
    } else {
      cSongPackInfoList.push_back({row[0], {row[1]}, {row[2]}, row[3] == "1"});
    }
  });
}

std::vector<std::string> SongPackInfoManager::GetSongPackSprite(std::string_view packId) const {
  std::vector<std::string> jackets;
  if (const SongPackInfo* pack = GetSongPackInfo(packId)) {
    // Keeps the order of `songNames`, so both lists share an index. An unknown pack gives an empty
    // list.
    for (const std::string& songName : pack->songNames) jackets.push_back(SongData::GetJacket(songName));
  }
  return jackets;
}

}  // namespace olvex
