/*
 * Shows many items through a small ring of reused cells. Scrolling, a new count and a new
 * selection all lead to `Arrange`, which asks the derived list for a range and slots, adds cells
 * if the range needs more, and redraws a cell only when its item changed or a redraw was asked
 * for.
 */
#include "Platform/Controls/RecyclingList.h"

#include <fmt/format.h>

namespace olvex {

RecyclingList::RecyclingList(Scroller::Options scrolling) : scroller_(object().Add<Scroller>(scrolling)) {
  object().clips = true;
  scroller_.onMoved = [this] { Arrange(false); };
}

void RecyclingList::UpdateSelection(int index) {
  if (index == context_.SelectedIndex || index < -1 || index >= count_) return;
  context_.SelectedIndex = index;
  Refresh();
  // Clearing the selection with -1 redraws but notifies nobody.
  if (index >= 0 && onSelectionChanged) onSelectionChanged(index);
}

void RecyclingList::SetCount(int count) {
  count_ = count;
  if (context_.SelectedIndex >= count) context_.SelectedIndex = -1;
  // `ScrollEnd` depends on the count, so the count is stored first.
  scroller_.SetEnd(ScrollEnd());
  Refresh();
}

void RecyclingList::AddCell() {
  Object& root = object().AddChild("Cell", Rect{0, 0, CellSize().x, CellSize().y});
  Button& button = root.Add<Button>();
  button.pressedScale = 0.98f;
  ListCellBase& cell = BuildCell(root);
  cell.context_ = &context_;
  button.OnTap([this, &cell] {
    if (context_.OnCellClicked) context_.OnCellClicked(cell.index_);
  });
  cells_.push_back(&cell);
  cell.Initialize();
}

void RecyclingList::Arrange(bool redraw) {
  const auto [from, to] = RangeOnShow();
  const int first = std::max(from, 0);
  const int end = std::min(to, count_);
  while (static_cast<int>(cells_.size()) < std::min(to - from, count_)) AddCell();

  const int ring = static_cast<int>(cells_.size());
  for (int index = first; index < first + ring; ++index) {
    // With a ring of 5, items 3 to 7 use cells 3, 4, 0, 1, 2; scrolling on to 4 to 8 gives new
    // content to cell 3 alone.
    ListCellBase& cell = *cells_[index % ring];
    // The count is read again each time: showing a cell may run game code that refills the list.
    const bool shown = index < std::min(end, count_);
    cell.object().SetActive(shown);
    const bool isNew = std::exchange(cell.index_, shown ? index : -1) != index;
    if (!shown) continue;

    const Slot slot = SlotOf(index);
    cell.object().rect = slot.rect;
    cell.focus_ = slot.focus;
    if (isNew) cell.object().name = fmt::format("Cell {}", index);
    if (isNew || redraw) Show(cell, index);
    cell.UpdatePosition(slot.position);
  }
}

}  // namespace olvex
