/*
 * Lays out rows along one axis with the scroll position counted in rows, so 2.5 is halfway between
 * rows 2 and 3. The row that the scroller reports through `onSnapped` becomes the selection, while
 * `SelectCell` starts the scroll and selects by itself. `RangeOnShow` and `SlotOf` both measure
 * from `Anchor`, the fraction of the area where the current position is drawn.
 */
#include "Platform/Controls/ScrollView.h"

namespace olvex {
namespace {

int AxisOf(const SnappingList::Layout& layout) { return layout.horizontal ? 0 : 1; }
float PitchOf(const SnappingList::Layout& layout) { return layout.cell[AxisOf(layout)] + layout.gap; }

}  // namespace

SnappingList::SnappingList(const Layout& layout)
    : RecyclingList({.horizontal = layout.horizontal, .pixelsPerUnit = PitchOf(layout), .snaps = true}),
      layout_(layout) {
  scroller().onSnapped = [this](int index) { UpdateSelection(index); };
  OnCellClicked([this](int index) { SelectCell(index); });
}

void SnappingList::SelectCell(int index) {
  constexpr float kScrollSeconds = 0.35f;
  if (index < 0 || index >= CellCount() || index == SelectCellNum()) return;
  scroller().ScrollTo(static_cast<float>(index), kScrollSeconds, Ease::OutCubic);
  UpdateSelection(index);
}

float SnappingList::Anchor() const {
  if (!layout_.fillsArea) return layout_.anchor;
  const float area = object().rect.Size()[AxisOf(layout_)];
  const float cell = layout_.cell[AxisOf(layout_)];
  // At least 1, so that a list of one row or none does not divide by zero.
  const float end = std::max(ScrollEnd(), 1.0f);
  // When all rows fit, the anchor travels exactly as far as the selection does and the rows stand
  // still.
  const float travel = std::min(area - cell, end * PitchOf(layout_));
  return (cell / 2 + travel * std::clamp(scroller().Position() / end, 0.0f, 1.0f)) / area;
}

std::pair<int, int> SnappingList::RangeOnShow() const {
  const float rows = object().rect.Size()[AxisOf(layout_)] / PitchOf(layout_);
  const int first = static_cast<int>(std::floor(scroller().Position() - rows * Anchor() + 0.5f));
  return {first, first + static_cast<int>(std::ceil(rows)) + 1};
}

RecyclingList::Slot SnappingList::SlotOf(int index) const {
  const int axis = AxisOf(layout_);
  const Vec2 area = object().rect.Size();
  const float rowsAway = static_cast<float>(index) - scroller().Position();
  const float focus = std::max(1 - std::abs(rowsAway), 0.0f);
  const Vec2 growth = layout_.focusedCell.value_or(layout_.cell) - layout_.cell;
  const Vec2 size = layout_.cell + growth * focus;

  Vec2 middle = area / 2.0f;
  // Pushes the neighbours aside by half the growth, so the gaps stay even: with 40 of growth, rows
  // one or more away move 20 further out.
  middle[axis] =
      area[axis] * Anchor() + rowsAway * PitchOf(layout_) + std::clamp(rowsAway, -1.0f, 1.0f) * growth[axis] / 2;
  return {Rect{middle.x, middle.y}.Centred(size.x, size.y), std::clamp(middle[axis] / area[axis], 0.0f, 1.0f), focus};
}

}  // namespace olvex
