/*
 * Turns song, EX track and chart-lab records into rows, and changes the difficulty of rows already
 * in the list. The ScrollSet methods differ in how a record becomes a row and which row is
 * selected, and they share Fill for the rest.
 */
#include "SongSelect/SongList/Ssv3Main.h"

#include "Common/System/Ssv3PlayerPlefs.h"

namespace olvex {

void Ssv3ScrollView::ChangedCellDifficulty(Difficulty d) {
  // With no row selected there is nothing to change, and the list is just refreshed.
  if (ItemData* row = GetSelectedItemData()) row->eSelectedDifficulty = d;
  Refresh();
}

void Ssv3ScrollView::ChangedDifficulty(Difficulty d) {
  for (ItemData& row : Items()) row.eSelectedDifficulty = d;
  Refresh();
}

void Ssv3Main::Fill(const auto& records, auto rowOf, int selected) const {
  std::vector<ItemData> rows;
  rows.reserve(records.size());
  for (const auto& record : records) rows.push_back(rowOf(record));
  scrollView_.UpdateData(std::move(rows));
  // Comes after UpdateData so that the count is that of the new rows. A remembered row 15 in a
  // list of 12 falls back to row 0.
  scrollView_.Jump(selected < scrollView_.CellCount() ? selected : 0);
}

void Ssv3Main::ScrollSet(const std::vector<SongsInfo>& songs, Difficulty defaultDifficulty) const {
  const auto rowOf = [&](const SongsInfo& song) { return ItemData::OfSong(song, defaultDifficulty); };
  Fill(songs, rowOf, Ssv3PlayerPlefs::LoadSongID());
}

void Ssv3Main::ScrollSet(const std::vector<SongsInfo>& songs) const {
  const auto rowOf = [](const SongsInfo& song) { return ItemData::OfSong(song, song.filterDifficulty); };
  Fill(songs, rowOf, Ssv3PlayerPlefs::LoadSongID());
}

void Ssv3Main::ScrollSetCl(const std::vector<ChartLabInfo>& charts) const { Fill(charts, ItemData::OfChartLab, 0); }

void Ssv3Main::ScrollSetEx(const std::vector<SongsInfo>& exTracks, Difficulty defaultDifficult) const {
  const auto rowOf = [&](const SongsInfo& song) { return ItemData::OfExTrack(song, defaultDifficult); };
  Fill(exTracks, rowOf, 0);
}

}  // namespace olvex
