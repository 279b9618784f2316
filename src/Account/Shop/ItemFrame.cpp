/*
 * Builds the controls that the shop's wares have in common into a given object, and switches
 * between the buy button and the sold-out panel, which share one rectangle. The struct keeps
 * references to the controls, so a copy of it drives the same ones.
 */
#include "Account/Shop/ItemFrame.h"

namespace olvex {
namespace {

/// The top of the row with the price and the button.
float Till(const Object& root) { return root.rect.h > 300 ? root.rect.h - 132 : root.rect.h / 2 - 48; }

// The row is 96 high. A root 432 high has it at 432 - 132 = 300, which leaves 36 below; one 210
// high has it at 105 - 48 = 57, in the middle.
Rect ButtonRect(const Object& root) { return {root.rect.w - 336, Till(root), 300, 96}; }

}  // namespace

ItemFrame::ItemFrame(Object& root, float left)
    : kindText(ui::Label(root, "Kind", {left, 48, 300, 34}, {}, ui::kHeading.Sized(26).Painted(ui::kCyan))),
      itemNameText(ui::Label(root, "Name", {left, 84, 560, 76}, {}, ui::kStrong.Sized(52))),
      priceText(ui::Label(root, "Price", {root.rect.w - 452, Till(root), 104, 96}, {},
                          ui::kNumber.Sized(52).Painted(ui::kGold))),
      purchasedButton(ui::PrimaryButton(root, "Buy", ButtonRect(root), Caption("GET"))),
      soldOut(ui::Panel(root, "SoldOut", ButtonRect(root), {Outline::Cut, ui::kInk, ui::kMagenta, 2, 24})) {
  root.Add<Shape>(ui::look::kPlain);
  ui::Art(root, "Box", {root.rect.w - 532, Till(root) + 14, 68, 68}, "Ui/YellowBox");
  ui::Label(soldOut, "Text", soldOut.Area(), "SOLD OUT", ui::kHeading.Sized(34).Painted(ui::kMagenta).Centred());
  EnabledSoldOut(false);
}

void ItemFrame::EnabledSoldOut(bool isSoldOut) const {
  soldOut.SetActive(isSoldOut);
  // The button stays in place along with the panel, so it has to stop taking taps as well.
  purchasedButton.SetInteractable(!isSoldOut);
}

}  // namespace olvex
