#pragma once

#include <vector>

#include "Platform/Controls/ScrollView.h"
#include "SongSelect/SongList/ItemData.h"

namespace olvex {

using Ssv3Context = ListContext;

/// The song list.
class Ssv3ScrollView : public ScrollView<ItemData> {
 public:
  using ItemList::ItemList;

  /// Of the selected row alone.
  void ChangedCellDifficulty(Difficulty d);
  void ChangedDifficulty(Difficulty d);
};

/// Fills the song list and selects one of its rows.
class Ssv3Main {
 public:
  explicit Ssv3Main(Ssv3ScrollView& scrollView) : scrollView_(scrollView) {}

  // These two select the row that was selected last time.
  void ScrollSet(const std::vector<SongsInfo>& songs, Difficulty defaultDifficulty) const;
  /// Each song at its `filterDifficulty`.
  void ScrollSet(const std::vector<SongsInfo>& songs) const;
  void ScrollSetCl(const std::vector<ChartLabInfo>& charts) const;
  void ScrollSetEx(const std::vector<SongsInfo>& exTracks, Difficulty defaultDifficult) const;

 private:
  void Fill(const auto& records, auto rowOf, int selected) const;

  Ssv3ScrollView& scrollView_;
};

}  // namespace olvex
