/*
 * Ties the button of the blue box offer to the shop controller. A tap starts a task that hands
 * Sell an offer, and Sell calls its purchase once the player has agreed.
 */
#include "Account/Shop/PurchasedItemController.h"

#include "Account/User/MyUserData.h"
#include "Platform/Core/Log.h"

namespace olvex {

PurchasedItemController::PurchasedItemController(Refs refs) : refs_(refs) {
  refs_.blueBoxFrames.purchasedButton.OnTap([this] {
    // The name for the dialogs is read from the label at the tap, so it matches what the frame
    // shows.
    StartTask(BlueBoxPurchasedButtonOnClick(refs_.blueBoxFrames.itemNameText.GetText(), PURCHASED_BLUEBOX_15,
                                            COST_BLUEBOX_15));
  });
}

Task<> PurchasedItemController::BlueBoxPurchasedButtonOnClick(std::string itemName, int amount, int cost) {
  // Logged before the till has checked anything, so the line does not prove a purchase.
  Log::Debug("青箱購入");
  return refs_.cShopCtrl.Sell({Offer::Kind::Exchange, std::move(itemName), cost, [amount, cost] {
                                 return MyUserData::cUser().cPlayerDataMgr.UpdateBlueBoxPurchasedAsync(amount, cost, 0);
                               }});
}

}  // namespace olvex
