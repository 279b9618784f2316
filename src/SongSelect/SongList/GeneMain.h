#pragma once

#include "Platform/Controls/ScrollView.h"
#include "SongSelect/SongList/GeneItemData.h"

namespace olvex {

using GeneContext = ListContext;
using GeneScrollView = ScrollView<GeneItemData>;

/// Fills the folder list, and has the song select apply whichever folder is selected.
class GeneMain : public Component {
 public:
  explicit GeneMain(GeneScrollView& scrollView) : scrollView_(scrollView) {}

  /// Selects the folder that was selected last time.
  void ScrollSet(const std::vector<GenreInfo>& folders);
  static FolderStatistics CheckFolderInfo(int tag);

 private:
  void Start() override;

  GeneScrollView& scrollView_;
};

}  // namespace olvex
