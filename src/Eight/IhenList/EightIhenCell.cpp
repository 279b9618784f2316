/*
 * Builds and fills the cells shared by the anomaly encyclopedia and the result list. AddIhenGrid
 * gives the grid a factory that calls BuildCell, and UpdateContent then writes an item into the
 * widgets that BuildCell made. The Use passed along decides the cell height, the numbering, the
 * failure mark and whether a selection shows.
 */
#include "Eight/IhenList/EightIhenCell.h"

#include <algorithm>
#include <array>

#include "Common/Ui/Lists.h"

namespace olvex {
namespace {

constexpr float kSpacing = 30;
constexpr float kPadding = 20;

// Levels outside the table take the nearest end: 7 becomes 5 and gives magenta, -1 becomes 0 and
// gives the line colour.
Color LevelColor(int level) {
  constexpr std::array kColors{ui::kLine, ui::kGreen, ui::kCyan, ui::kGold, ui::kOrange, ui::kMagenta};
  return kColors[std::clamp<int>(level, 0, kColors.size() - 1)];
}

EightIhenCell& BuildCell(Object& root, EightIhenCell::Use use) {
  root.Add<Shape>(ui::look::kPlain);
  const float middle = root.rect.h / 2;
  // Both marks share this place, which works because UpdateContent shows the cross only when the
  // check is hidden.
  const Rect mark{root.rect.w - 50, 8, 34, 34};
  return root.Add<EightIhenCell>(
      EightIhenCell::Refs{
          .level = ui::LevelBadge(root, "Level", {52, middle}, 72),
          .scrollText = ui::Marquee(root, "Name", {102, middle - 10, root.rect.w - 118, 48}, ui::kStrong.Sized(26)),
          .number = ui::Label(root, "Number", {102, middle - 40, 180, 30}, {}, ui::kEyebrow.Sized(20)),
          .isClearObject = ui::Glyph(root, mark, "Check", ui::kGreen).object(),
          .isFailedObject = ui::Glyph(root, mark, "Close", ui::kRed).object(),
      },
      use);
}

}  // namespace

void EightIhenCell::UpdateContent(const EightIhenItemData& itemData) {
  const bool isResult = use_ == Use::Result;
  refs_.level.text.SetText(std::to_string(itemData.IhenLevel));
  // A withheld anomaly still shows its level number; only the colour drops to that of level 0.
  refs_.level.SetColor(LevelColor(itemData.IsVisible ? itemData.IhenLevel : 0));
  // The first cell reads "PHASE 1" in a result but "No. 0" in the encyclopedia, where the number
  // is the cell's index.
  refs_.number.SetText(isResult ? fmt::format("PHASE {}", Index() + 1) : fmt::format("No. {}", Index()));
  refs_.scrollText.TextChangeAuto(itemData.IsVisible ? itemData.IhenStr : "？？？？？");
  refs_.scrollText.text.SetPaint(itemData.IsVisible ? ui::kText : ui::kQuiet);
  refs_.isClearObject.SetActive(itemData.IsClear);
  refs_.isFailedObject.SetActive(isResult && !itemData.IsClear);
  ui::SetSelected(object(), !isResult && IsSelected());
}

EightIhenGridView& AddIhenGrid(Object& parent, Rect rect, int columns, EightIhenCell::Use use) {
  constexpr float kScrollBarRoom = 20;
  // Room is taken off both sides to keep the columns centred: a rect 1832 wide leaves 1792 to
  // divide.
  const float width = Rect{0, 0, rect.w - 2 * kScrollBarRoom, 0}.Column(0, columns, kSpacing).w;
  // A cleared play's phases fit on one screen.
  const float height = use == EightIhenCell::Use::Result ? 90 : 104;
  return ui::GridList<EightIhenItemData>(parent, "Grid", rect,
                                         {{width, height}, columns, kSpacing, kSpacing, kPadding, kPadding},
                                         [use](Object& root) -> EightIhenCell& { return BuildCell(root, use); });
}

}  // namespace olvex
