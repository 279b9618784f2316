/*
 * Declares the song row's two sizes, its pieces and the state it keeps between a content update
 * and later moves or taps.
 */
#pragma once

#include "Platform/Controls/ListCell.h"
#include "SongSelect/SongList/RowFace.h"
#include "SongSelect/SongList/UnlockRoute.h"

namespace olvex {

/// A row of the song list. It grows, and tells more, as it reaches the middle.
class Ssv3Cell : public ListCell<ItemData> {
 public:
  static constexpr Rect kCompact{0, 0, 922, 124};
  static constexpr Rect kFull{0, 0, 1002, 246};

  Ssv3Cell();

  void UpdateContent(const ItemData& item) override;
  void UnlockLink();

 private:
  void UpdatePosition(float position) override;
  void ShowCredits(const ItemData& item);
  void ShowLevel(const ItemData& item);
  void ShowLock();

  // The order of these references matters, since later ones are built on earlier ones: bpm_ on
  // full_, charter_ on charterObj_ and changeBtn_ on level_.
  Shape& backImg_;
  Image& jacket_;
  RowFace compact_;
  RowFace full_;
  Text& bpm_;
  Text& illustrator_;
  Object& charterObj_;
  tScrollText& charter_;
  ui::Badge status_;
  ui::Badge level_;
  Button& changeBtn_;
  ui::Badge chartName_;
  Object& lockImg_;
  Button& unlockButton_;

  Color tint_;
  UnlockRoute route_;
  bool leadsToExTracks_ = false;
};

}  // namespace olvex
