/*
 * Fills the folder list with each folder's statistics and passes the selected folder on to the
 * song select. Start connects the selection handler first and then picks the folders for a player
 * or a guest; ScrollSet builds the entries and returns to the saved position.
 */
#include "SongSelect/SongList/GeneMain.h"

#include "Account/User/MyUserData.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "SongSelect/FreePlay/tSongSelectManager.h"

namespace olvex {
namespace {

std::vector<SongsInfo> CountedCharts(int tag) {
  using namespace FolderTag;
  constexpr std::array kCountedWhole{kFreePlay, kBoss, kEvent, kPack, kRecommended, kAllSongs};
  if (std::ranges::find(kCountedWhole, tag) != kCountedWhole.end()) return SongsOfGenre(tag);
  return Grobal::Instance().cSongsInfoMgr.GetMatchedLevelSongsInfoList(tag);
}

}  // namespace

void GeneMain::Start() {
  auto* controller = Scene::Find<tSongSelectManager>(tSongSelectManager::kObjectName);
  scrollView_.onSelectionChanged = [this, controller](int index) {
    // The index refers to the entries that ScrollSet handed over, so the statistics come from
    // there and are not counted again.
    const GeneItemData& folder = scrollView_.Items()[index];
    controller->SortChange(folder.Cls, folder.Lv, folder.statistics);
  };
  GenreInfoManager tables;
  tables.ReadGenreInfo();
  ScrollSet(MyUserData::cUser().isLogin() ? tables.GetSongSelectGenre() : tables.GetGuestSongSelectGenre());
}

void GeneMain::ScrollSet(const std::vector<GenreInfo>& folders) {
  std::vector<GeneItemData> entries;
  entries.reserve(folders.size());
  for (const GenreInfo& folder : folders) {
    entries.push_back({folder.genreName, folder.tag, folder.eClassification, CheckFolderInfo(folder.tag)});
  }
  scrollView_.UpdateData(std::move(entries));
  const int saved = Ssv3PlayerPlefs::LoadGeneID();
  // The saved value is a position, not a tag, and the list may be shorter than it was then: a
  // saved 12 in a list of 9 falls back to the first folder.
  scrollView_.Jump(saved < scrollView_.CellCount() ? saved : 0);
}

FolderStatistics GeneMain::CheckFolderInfo(int tag) {
  const SongPlayDataManager& plays = MyUserData::cUser().cSongPlayDataMgr;
  std::vector<SongPlayDataSetting> records;
  for (const SongsInfo& chart : CountedCharts(tag)) {
    // Every listed chart adds one record, so Count is the number of charts and not of plays.
    records.push_back(plays.GetSongPlayData(SongPlayMode::Regular, chart.filterDifficulty, chart.songId));
  }
  return FolderStatistics::Of(records);
}

}  // namespace olvex
