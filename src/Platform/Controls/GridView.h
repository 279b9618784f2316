#pragma once

#include "Platform/Controls/RecyclingList.h"

namespace olvex {

/// Where in a grid's area an item is brought to.
enum class Alignment { Upper, Middle, Lower };

/// Cells in rows that scroll freely up and down; with one column, a plain list.
class Grid : public RecyclingList {
 public:
  struct Layout {
    Vec2 cell;
    int columns = 1;
    float SpacingX = 12;
    float SpacingY = 12;
    float PaddingTop = 0;
    float PaddingBottom = 0;
  };

  /// Both select the item as well.
  void ScrollTo(int index, float seconds, Ease::Curve curve, Alignment alignment = Alignment::Middle);
  void JumpTo(int index, Alignment alignment = Alignment::Middle) { ScrollTo(index, 0, Ease::Linear, alignment); }

  static constexpr float GetAlignment(Alignment alignment) { return static_cast<float>(alignment) / 2; }

 protected:
  explicit Grid(const Layout& layout) : RecyclingList({}), layout_(layout) {}

 private:
  Vec2 CellSize() const final { return layout_.cell; }
  float ScrollEnd() const final;
  std::pair<int, int> RangeOnShow() const final;
  Slot SlotOf(int index) const final;
  float Pitch() const { return layout_.cell.y + layout_.SpacingY; }
  float TopOf(int index) const;

  Layout layout_;
};

template <class Item>
using GridView = ItemList<Item, Grid>;

}  // namespace olvex
