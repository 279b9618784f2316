#pragma once

#include <functional>

#include "Platform/Controls/Button.h"

namespace olvex {

/// What the cells of one list share.
struct ListContext {
  int SelectedIndex = -1;
  std::function<void(int)> OnCellClicked;
};

/// A cell of a list or grid, whatever its item. Cells are few and are reused for other items as the list scrolls.
class ListCellBase : public Component {
 public:
  /// Of the item that it shows now.
  int Index() const { return index_; }
  bool IsSelected() const { return index_ == context_->SelectedIndex; }
  const ListContext& Context() const { return *context_; }

 protected:
  /// In a snapping list: 1 for the cell in the middle, falling to 0 one row away.
  float Focus() const { return focus_; }

 private:
  friend class RecyclingList;

  /// Once, when the cell has joined its list.
  virtual void Initialize() {}
  /// After each move, with the cell's place from 0 at the list's head to 1 at its tail.
  virtual void UpdatePosition(float /*position*/) {}

  const ListContext* context_ = nullptr;
  int index_ = -1;
  float focus_ = 0;
};

template <class Item>
class ListCell : public ListCellBase {
 public:
  /// When the cell is given another item, and for every cell on show when the items or the selection change.
  virtual void UpdateContent(const Item& item) = 0;
};

}  // namespace olvex
