#pragma once

#include "Common/Ui/Widgets.h"
#include "Platform/Controls/ListCell.h"
#include "SongSelect/SongList/GeneItemData.h"

namespace olvex {

/// An entry of the folder list: its name, a stripe in the colour of its kind and, for a level, the badges earned.
class tGeneCell : public ListCell<GeneItemData> {
 public:
  static constexpr Rect kCompact{0, 0, 280, 84};
  static constexpr Rect kFull{0, 0, 308, 84};

  tGeneCell();

  void UpdateContent(const GeneItemData& item) override;

 private:
  void UpdatePosition(float position) override;

  Object& face_;
  Shape& frame_;
  Text& title_;
  Image& rank_;
  Image& medal_;
};

}  // namespace olvex
