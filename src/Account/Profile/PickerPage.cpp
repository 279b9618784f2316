/*
 * Lays out what the picker screens share: the header, a detail panel with the terms for earning an
 * item, and the button that applies the choice. The constructor makes these, while the index
 * field, the counter and the in-use marks are added on request.
 */
#include "Account/Profile/PickerPage.h"

#include "Common/System/SceneName.h"

namespace olvex {
namespace {

// The button and the locked panel fill the same rectangle and neither is hidden here, so the page
// must show one at a time.
SetButton AddSetButton(Object& root) {
  constexpr Rect kRect{PickerPage::kDetail.x, ui::kActions.y, PickerPage::kDetail.w, ui::kActions.h};
  Object& locked = ui::Panel(root, "Locked", kRect, ui::look::kSunken);
  ui::Label(locked, "Text", locked.Area(), Caption("Not earned yet"), ui::kStrong.Painted(ui::kQuiet).Centred());
  return {ui::PrimaryButton(root, "Set", kRect, Caption("USE THIS")), locked};
}

}  // namespace

PickerPage::PickerPage(Scene& scene, const ui::Words& heading, const ui::Words& caption)
    : page(scene, heading, caption),
      userTab(AddProfileHeader(page).userTab),
      detail(ui::Panel(page.root, "Detail", kDetail)),
      set(AddSetButton(page.root)) {
  page.BackTo(SceneName::Menu);
  Object& well = ui::Panel(detail, "Terms", {28, 560, 504, 172}, ui::look::kSunken);
  ui::Label(well, "Caption", {24, 16, 456, 32}, Caption("How to earn it"), ui::kNote);
}

TextField& PickerPage::AddIndexField() const {
  // Measured back from the grid's right edge: the caption ends 200 before it, and the field spans
  // from 184 to 20 before it.
  ui::Label(page.root, "IndexCaption", {kGrid.Right() - 300, 956, 100, 80}, "No.", ui::kEyebrow.Sized(26).Right());
  TextField& field = ui::Field(page.root, "SelectIndex", {kGrid.Right() - 184, 956, 164, 80}, {});
  field.maxLength = 6;
  return field;
}

Text& PickerPage::AddCounter() const {
  return ui::Stat(ui::Panel(page.root, "Collection", {kGrid.x, 956, 420, 80}), "Owned", {28, 0, 364, 80}, "OWNED",
                  ui::kNumber.Sized(36));
}

Object& AddInUseMark(Object& cell, Vec2 centre) {
  Object& mark = ui::Hexagon(cell, "InUse", centre, 48, ui::kGold, ui::kInk).object();
  ui::Glyph(mark, mark.Area().Centred(26, 26), "Check", ui::kInk);
  return mark;
}

}  // namespace olvex
