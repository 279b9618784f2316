#pragma once

#include "Common/Ui/Buttons.h"

namespace olvex {

/// The frame that everything on sale stands in: its picture goes at the left, and its name, price and button are at the
/// right.
struct ItemFrame {
  /// Fills `root`, with the texts from `left` on.
  ItemFrame(Object& root, float left);

  void EnabledSoldOut(bool isSoldOut) const;

  Text& kindText;
  Text& itemNameText;
  Text& priceText;
  Button& purchasedButton;
  Object& soldOut;
};

}  // namespace olvex
