#pragma once

#include "Common/Ui/HitPointGauge.h"
#include "Common/Ui/tScrollText.h"
#include "SongSelect/SongList/ItemData.h"

namespace olvex {

/// The texts and marks of a song row in one of its two sizes. A row fades from one to the other as it grows.
struct RowFace {
  Object& root;
  /// Dimmed while the chart is locked.
  Object& credits;
  tScrollText& title;
  Text& composer;
  /// Makes way for the unlock link.
  Object& record;
  Text& score;
  Image& rank;
  Image& medal;
  HitPointGauge& hpGauge;
  /// How wide the title may be, and how much of that the unlock link takes.
  float titleWidth;
  float linkOverlap;

  static RowFace Compact(Object& row, Vec2 size);
  static RowFace Full(Object& row, Vec2 size);

  void Show(const ItemData& item, bool isLocked, bool isSelected) const;
  void Fade(float alpha) const;
};

/// Only a selected row lets a long text scroll.
void ShowMarquee(tScrollText& marquee, std::string_view text, bool scrolls);

}  // namespace olvex
