#pragma once

#include "Account/Shop/ItemFrame.h"
#include "Account/Shop/ShopController.h"

namespace olvex {

/// The exchange of a yellow box for blue ones.
class PurchasedItemController : public Component {
 public:
  static constexpr int PURCHASED_BLUEBOX_15 = 15;
  static constexpr int COST_BLUEBOX_15 = 1;

  struct Refs {
    ItemFrame blueBoxFrames;
    ShopController& cShopCtrl;
  };

  explicit PurchasedItemController(Refs refs);

  Task<> BlueBoxPurchasedButtonOnClick(std::string itemName, int amount, int cost);

 private:
  Refs refs_;
};

}  // namespace olvex
