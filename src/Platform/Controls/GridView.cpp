/*
 * Converts between item indices and pixels for rows that scroll vertically, with the scroll
 * position as the offset of the area's top edge. The base list takes the indices to fill from
 * `RangeOnShow` and places each cell by `SlotOf`.
 */
#include "Platform/Controls/GridView.h"

namespace olvex {

void Grid::ScrollTo(int index, float seconds, Ease::Curve curve, Alignment alignment) {
  UpdateSelection(index);
  // The free height around one cell between the paddings; with 400 free, `Middle` puts the cell
  // 200 below the top padding.
  const float room = object().rect.h - layout_.cell.y - layout_.PaddingTop - layout_.PaddingBottom;
  scroller().ScrollTo(TopOf(index) - layout_.PaddingTop - room * GetAlignment(alignment), seconds, curve);
}

float Grid::TopOf(int index) const {
  const int row = index / layout_.columns;
  return layout_.PaddingTop + row * Pitch();
}

float Grid::ScrollEnd() const {
  return TopOf(std::max(CellCount() - 1, 0)) + layout_.cell.y + layout_.PaddingBottom - object().rect.h;
}

std::pair<int, int> Grid::RangeOnShow() const {
  const int firstRow = static_cast<int>(std::floor((scroller().Position() - layout_.PaddingTop) / Pitch()));
  // One row extra, for when the top row is partly scrolled out.
  const int rows = static_cast<int>(std::ceil(object().rect.h / Pitch())) + 1;
  return {firstRow * layout_.columns, (firstRow + rows) * layout_.columns};
}

RecyclingList::Slot Grid::SlotOf(int index) const {
  const float pitchX = layout_.cell.x + layout_.SpacingX;
  const float left = (object().rect.w - pitchX * layout_.columns + layout_.SpacingX) / 2;
  const Rect rect{left + index % layout_.columns * pitchX, TopOf(index) - scroller().Position(), layout_.cell.x,
                  layout_.cell.y};
  return {rect, std::clamp(rect.Centre().y / object().rect.h, 0.0f, 1.0f)};
}

}  // namespace olvex
