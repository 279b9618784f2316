#pragma once

#include <functional>
#include <vector>

#include "Platform/Controls/ListCell.h"
#include "Platform/Controls/Scroller.h"

namespace olvex {

/// What lists and grids share: a scroller, a selection and a ring of cells for the items on show, so that the cost
/// follows the screen and not the number of items. A cell's object is named "Cell " and its item's index.
class RecyclingList : public Component {
 public:
  int CellCount() const { return count_; }
  /// The selected index, or -1.
  int SelectCellNum() const { return context_.SelectedIndex; }
  /// When the index differs: stores it, redraws the cells and calls `onSelectionChanged`.
  void UpdateSelection(int index);
  /// What a tap on a cell does.
  void OnCellClicked(std::function<void(int)> callback) { context_.OnCellClicked = std::move(callback); }
  /// Redraws the cells on show.
  void Refresh() { Arrange(true); }
  Scroller& scroller() const { return scroller_; }

  std::function<void(int)> onSelectionChanged;

 protected:
  struct Slot {
    Rect rect;
    float position = 0;
    float focus = 0;
  };

  explicit RecyclingList(Scroller::Options scrolling);

  /// A selection beyond the new count is dropped.
  void SetCount(int count);
  void Arrange(bool redraw);

 private:
  virtual ListCellBase& BuildCell(Object& root) = 0;
  virtual void Show(ListCellBase& cell, int index) = 0;

  virtual Vec2 CellSize() const = 0;
  virtual float ScrollEnd() const = 0;
  /// The first index that may be on show, and one past the last.
  virtual std::pair<int, int> RangeOnShow() const = 0;
  virtual Slot SlotOf(int index) const = 0;

  void AddCell();

  Scroller& scroller_;
  ListContext context_;
  std::vector<ListCellBase*> cells_;
  int count_ = 0;
};

/// Gives a kind of `RecyclingList` its items and its cell template.
template <class Item, class Kind>
class ItemList : public Kind {
 public:
  /// Builds a cell on an object of the cell's size, which is a button already.
  using CellTemplate = std::function<ListCell<Item>&(Object&)>;

  ItemList(const typename Kind::Layout& layout, CellTemplate cellTemplate)
      : Kind(layout), cellTemplate_(std::move(cellTemplate)) {}

  void UpdateData(std::vector<Item> items) {
    items_ = std::move(items);
    this->SetCount(static_cast<int>(items_.size()));
  }
  /// Call `Refresh` after changing any.
  std::span<Item> Items() { return items_; }
  std::span<const Item> Items() const { return items_; }
  Item* GetSelectedItemData() { return this->SelectCellNum() < 0 ? nullptr : &items_[this->SelectCellNum()]; }

 private:
  ListCellBase& BuildCell(Object& root) final { return cellTemplate_(root); }
  void Show(ListCellBase& cell, int index) final { static_cast<ListCell<Item>&>(cell).UpdateContent(items_[index]); }

  CellTemplate cellTemplate_;
  std::vector<Item> items_;
};

}  // namespace olvex
