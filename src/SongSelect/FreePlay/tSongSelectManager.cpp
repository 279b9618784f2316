// The folders, the difficulty and the preview. The options and the start of a play are in tSongSelectManagerPlay.cpp.

#include "SongSelect/FreePlay/tSongSelectManager.h"

#include <cmath>

#include "Account/MyPage/tAdmobReward.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Platform/Core/Random.h"
#include "Platform/Text/NumberFormat.h"
#include "Platform/Text/Unicode.h"
#include "SongSelect/SongList/tSongSelectRearranging.h"

namespace olvex {
namespace {

using Classification = GenreInfo::Classification;
using ySaveData::PlayerPrefsValue;

const SongsInfoManager& Catalogue() { return Grobal::Instance().cSongsInfoMgr; }

// A saved number that matches no difficulty falls back to Normal.
Difficulty DefaultDifficulty() {
  const int saved = ySaveData::LoadData(PlayerPrefsValue::SelectSongDiffculty, 0);
  return DifficultyFromNumber(saved).value_or(Difficulty::Normal);
}

void ShowStatistics(const FreePlayPanels& panels, const FolderStatistics& of) {
  // Must keep the order of the tiles in FolderInfo: four ranks, then four medals. S+ and S share
  // the first tile.
  const std::array counts{of.Splus + of.S, of.AAA, of.AA, of.A, of.AJ, of.FC, of.EH, of.HA};
  for (size_t i = 0; i < counts.size(); ++i) panels.folderCounts[i]->SetText(NumberText(counts[i], "000"));
  // Cuts to two decimals instead of rounding, so 99.999 appears as 99.99 and not as a full 100.
  panels.folderInfoArc.SetText(NumberText(std::floor(of.Ach * 100) / 100, "###.##"));
}

}  // namespace

// Leaves panels_ null, which is how a picker is told from the full screen. A difficulty picked in
// the details goes through the virtual SelectDifficulty, so a derived class can handle it its own
// way.
tSongSelectManager::tSongSelectManager(SongBrowser browser) : browser_(browser) {
  cChartLabMgr_.ReadChartLabInfo();
  browser_.details.onPick = [this](Difficulty eDiff) { SelectDifficulty(eDiff); };
}

tSongSelectManager::tSongSelectManager(SongBrowser browser, const FreePlayPanels& panels)
    : tSongSelectManager(browser) {
  panels_ = std::make_unique<FreePlayPanels>(panels);
}

void tSongSelectManager::Start() {
  tBGMPlayer::Instance().MusicStop();
  panels_->searchInput.onChanged = [this](const std::string&) { OnChangeSearchText(); };
  BoostSet(false);
  ShowMods();
}

void tSongSelectManager::SortChange(Classification cls, int lv, const FolderStatistics& statistics) {
  panels_->folderInfo.SetActive(cls == Classification::Lv);
  panels_->searchObj.SetActive(cls == Classification::SongSearch);
  // Looks at the class being left, so it must come before selectClass is assigned below. Choosing
  // the EX folder again closes the counter and then reopens it.
  if (selectClass == Classes::ExTrack) panels_->exCounter.Close();

  if (cls == Classification::ExTrack) {
    indivDiff = false;
    selectClass = Classes::ExTrack;
    songSelScroll_.ScrollSetEx(Catalogue().GetExTrackList(), DefaultDifficulty());
    panels_->exCounter.Open();
  } else if (cls == Classification::SongSearch) {
    indivDiff = false;
    selectClass = Classes::GamePlay;
    panels_->searchInput.SetText(ySaveData::LoadSearchText());
    // Called explicitly so that the list is filled whether or not setting the text reports a
    // change.
    OnChangeSearchText();
  } else {
    FillList(cls, lv);
  }
  Ssv3PlayerPlefs::SaveGeneID(browser_.geneScrollView.SelectCellNum());
  ShowStatistics(*panels_, statistics);
  // Forces the next Update to treat the selection as new. Without it, row 0 of this folder would
  // look the same as row 0 of the last one, and the old preview and details would stay.
  selectCell = kNoCell;
}

// The meaning of `lv` depends on the folder: a level for Lv, a genre tag for Gene, and unused for
// the rest.
void tSongSelectManager::FillList(Classification cls, int lv) {
  if (cls == Classification::ExTrack || cls == Classification::SongSearch) return;
  indivDiff = cls == Classification::Lv || cls == Classification::ChartLab;
  selectClass = cls == Classification::ChartLab ? Classes::ChartLab : Classes::GamePlay;
  selectCell = kNoCell;
  if (cls == Classification::ChartLab) return songSelScroll_.ScrollSetCl(cChartLabMgr_.cChartLabInfoList);

  std::vector<SongsInfo> songs = indivDiff ? Catalogue().GetMatchedLevelSongsInfoList(lv)
                                           : SongsOfGenre(cls == Classification::Gene ? lv : FolderTag::kAllSongs);
  SortSongInfoList(songs, Ssv3PlayerPlefs::LoadRearrangingID());
  // With indivDiff on, no common difficulty is passed; otherwise all rows start at the saved one.
  indivDiff ? songSelScroll_.ScrollSet(songs) : songSelScroll_.ScrollSet(songs, DefaultDifficulty());
}

void tSongSelectManager::SortSongInfoList(std::vector<SongsInfo>& cSongInfoList, int sortType) {
  using namespace tSongSelectRearranging;
  // Odd ids are descending. Id 5 gives medals with the best first, id 4 gives scores with the
  // worst first; 0 and unknown ids leave the list as it came.
  const bool descending = sortType % 2 == 1;
  if (sortType == 1 || sortType == 2) {
    cSongInfoList = OrderBySongName(std::move(cSongInfoList), descending);
  } else if (sortType >= 3 && sortType <= 6) {
    const SortType key = sortType <= 4 ? SortType::Score : SortType::Medal;
    cSongInfoList = SongsInfoOrder(std::move(cSongInfoList), key, descending);
  }
}

void tSongSelectManager::OnChangeSearchText() {
  const std::string text = panels_->searchInput.GetText();
  // Saved at each change, so that SortChange can put the text back when the search folder is next
  // chosen.
  ySaveData::SaveData(PlayerPrefsValue::SearchSongName, text);
  const auto matches = [&](const SongsInfo& song) {
    return Unicode::ContainsIgnoringCase(song.displayName, text) || Unicode::ContainsIgnoringCase(song.composer, text);
  };
  // Matches stay in catalogue order: the saved sort order is applied in FillList alone.
  songSelScroll_.ScrollSet(Filter(Catalogue().GetSongsInfoList(), matches), DefaultDifficulty());
  selectCell = kNoCell;
}

void tSongSelectManager::ShowExTracks() {
  const std::span<const GeneItemData> folders = browser_.geneScrollView.Items();
  if (const GeneItemData* folder = FindBy(folders, &GeneItemData::Cls, Classification::ExTrack)) {
    // The pointer found lies within the folder span, so its distance from the start is the cell
    // number.
    browser_.geneScrollView.Jump(static_cast<int>(folder - folders.data()));
  }
}

void tSongSelectManager::RandomSongSelect() {
  Ssv3ScrollView& list = browser_.scrollView;
  // An empty list has no cell to pick, so nothing happens.
  if (list.CellCount() > 0) list.SelectCell(Random::Range(0, list.CellCount()));
}

Difficulty tSongSelectManager::GetSelectDiificult() const {
  const ItemData* row = GetSelectedItemData();
  return row != nullptr ? row->eSelectedDifficulty : Difficulty::Normal;
}

void tSongSelectManager::DiffChange() {
  // After the last difficulty the number no longer converts, and the choice wraps round to Normal.
  SelectDifficulty(DifficultyFromNumber(static_cast<int>(GetSelectDiificult()) + 1).value_or(Difficulty::Normal));
}

void tSongSelectManager::SelectDifficulty(Difficulty eDiff) {
  if (selectClass == Classes::ChartLab) return;
  ApplyDifficulty(eDiff);
  // With indivDiff on, the pick concerns one row and is not remembered. Otherwise it applies to
  // the whole list and becomes the default for lists filled later.
  if (!indivDiff) ySaveData::SaveData(PlayerPrefsValue::SelectSongDiffculty, static_cast<int>(eDiff));
}

void tSongSelectManager::ApplyDifficulty(Difficulty eDiff) {
  indivDiff ? browser_.scrollView.ChangedCellDifficulty(eDiff) : browser_.scrollView.ChangedDifficulty(eDiff);
  ShowSelection();
}

void tSongSelectManager::Update() {
  // Scrolling reaches the preview and details through this comparison, so nothing has to report a
  // selection change. kNoCell is the largest int, which makes the first pass after a reset differ
  // from a real row.
  if (browser_.scrollView.SelectCellNum() != selectCell) {
    selectCell = browser_.scrollView.SelectCellNum();
    PreviewSelection();
    ShowSelection();
  }
  preview_.Update(tAdmobReward::adView);
}

void tSongSelectManager::OnDisable() {
  preview_.Stop();
  // Once the object is enabled again, the next Update starts the preview anew.
  selectCell = kNoCell;
}

void tSongSelectManager::PreviewSelection() {
  constexpr int kStandInSongId = 116;
  constexpr float kStandInStart = 82;
  const ItemData* row = GetSelectedItemData();
  if (row == nullptr) return preview_.Stop();
  // Saves the row's position in the list, not the song's SongId.
  Ssv3PlayerPlefs::SaveSongID(selectCell);
  row->IsHiddenSong() ? preview_.Play(kStandInSongId, kStandInStart) : preview_.Play(row->SongId, row->PreviewTime);
}

void tSongSelectManager::ShowSelection() {
  const ItemData* row = GetSelectedItemData();
  browser_.details.Show(row);
  browser_.emptyNote.SetActive(row == nullptr);
  browser_.backGround.ShowDimmed(row != nullptr ? row->JacketImage() : "");
  // A picker has no ranking or start button to dim.
  if (!panels_) return;
  constexpr float kUnavailable = 0.35f;
  panels_->rankingCg.alpha = row != nullptr && row->HasRanking() ? 1 : kUnavailable;
  // Dims the button by the same check that SongEnter makes before it opens the settings.
  panels_->startCg.alpha = IsSelectedItemDataGamePlaySettingOpen() ? 1 : kUnavailable;
}

void tSongSelectManager::Leave(std::string_view sceneName) {
  preview_.Stop();
  browser_.fade.SceneChange(std::string(sceneName));
}

}  // namespace olvex
