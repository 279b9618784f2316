#pragma once

#include "Common/Ui/Inputs.h"
#include "Platform/Controls/GridView.h"
#include "Platform/Controls/ScrollView.h"

namespace olvex::ui {

/// A thin bar at the right of a scrolling area that shows how far down it is.
void AddScrollBar(Scroller& scroller);

/// A list that snaps to its selected row. `cell` builds one row on the object that it is given.
template <class Item>
ScrollView<Item>& List(Object& parent, std::string name, Rect rect, const SnappingList::Layout& layout,
                       typename ScrollView<Item>::CellTemplate cell) {
  return parent.AddChild(std::move(name), rect).Add<ScrollView<Item>>(layout, std::move(cell));
}

/// A grid, or with one column a plain list, that scrolls freely.
template <class Item>
GridView<Item>& GridList(Object& parent, std::string name, Rect rect, const Grid::Layout& layout,
                         typename GridView<Item>::CellTemplate cell) {
  auto& grid = parent.AddChild(std::move(name), rect).Add<GridView<Item>>(layout, std::move(cell));
  AddScrollBar(grid.scroller());
  return grid;
}

/// A clipped area that scrolls the object it returns. Set that object's `rect.h` to the height of what it holds.
Object& ScrollArea(Object& parent, std::string name, Rect rect);

/// Ties a grid to a field that holds the selected index: a tapped cell writes its index, and a written index is
/// clamped, selected and scrolled to. Call it once the grid has its items; it selects the first.
void SelectByIndexField(Grid& grid, TextField& selectIndexInputField);

}  // namespace olvex::ui
