#pragma once

#include "Platform/Controls/RecyclingList.h"

namespace olvex {

/// A list that snaps its selected row to one place. A tap on a row, or letting go near it, selects it.
class SnappingList : public RecyclingList {
 public:
  struct Layout {
    Vec2 cell;
    float gap = 12;
    /// The size that a cell grows to as it reaches the middle; unset, it keeps its size.
    std::optional<Vec2> focusedCell;
    /// Where the selected row rests, from 0 at the head of the area to 1 at its tail.
    float anchor = 0.5f;
    bool horizontal = false;
    /// In place of `anchor`: the resting place travels from head to tail with the selection, so that the rows start at
    /// the head and leave no gap at either end.
    bool fillsArea = false;
  };

  /// Selects another row that exists and scrolls to it; otherwise does nothing.
  void SelectCell(int index);
  void SelectNextCell() { SelectCell(SelectCellNum() + 1); }
  void SelectPrevCell() { SelectCell(SelectCellNum() - 1); }
  /// Selects the row, or the nearest that exists, and is there at once.
  void Jump(int index) { scroller().JumpTo(static_cast<float>(index)); }

 protected:
  explicit SnappingList(const Layout& layout);

 private:
  Vec2 CellSize() const final { return layout_.cell; }
  float ScrollEnd() const final { return static_cast<float>(CellCount() - 1); }
  std::pair<int, int> RangeOnShow() const final;
  Slot SlotOf(int index) const final;
  float Anchor() const;

  Layout layout_;
};

template <class Item>
using ScrollView = ItemList<Item, SnappingList>;

}  // namespace olvex
