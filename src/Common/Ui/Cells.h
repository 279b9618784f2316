#pragma once

#include "Common/Ui/Widgets.h"

namespace olvex::ui {

/// The cell template of a list whose cells lay themselves out.
template <class Cell>
Cell& CellOf(Object& root) {
  return root.Add<Cell>();
}

/// Darkens `rect` and puts a padlock on it.
inline Object& LockCover(Object& parent, Rect rect, float padlock = 56) {
  Object& cover = Box(parent, "Lock", rect, kInk.WithAlpha(0.68f)).object();
  Glyph(cover, cover.Area().Centred(padlock, padlock), "Lock");
  return cover;
}

}  // namespace olvex::ui
