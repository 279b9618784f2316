/*
 * Takes a purchase from the tap to its result, whichever goods are offered. Sell runs Confirm,
 * which checks the login and the balance and asks the player, and after a yes Complete, which pays
 * and reports. The kinds differ in their purchase callback and in what Confirm does before it
 * asks.
 */
#include "Account/Shop/ShopController.h"

#include "Account/User/MyUserData.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/NowLoding.h"
#include "Platform/Core/Log.h"

namespace olvex {
namespace {

int Balance() { return MyUserData::cUser().cPlayerDataMgr.cPlayerData.YellowBoxPurchased; }

/// Should it fail, the records in hand will do.
Task<> ReloadRecords() {
  try {
    co_await MyUserData::cUser().GetUserData(0);
  } catch (const std::exception& error) {
    Log::Error("The records could not be reloaded: {}", error.what());
  }
}

}  // namespace

void ShopController::UpdateYellowBoxCount() { yellowBoxCountText_.SetText(fmt::format("x{0}", Balance())); }

Task<> ShopController::Sell(Offer offer) {
  // Sets the flag and tests its old value in one step, before the first wait, so a second tap ends
  // here.
  if (std::exchange(isBuyNow_, true)) co_return;
  if (co_await Confirm(offer)) co_await Complete(offer);
  // The loading screen of a pack is still up when the player declines.
  NowLoding::Hide();
  isBuyNow_ = false;
}

Task<bool> ShopController::Confirm(Offer offer) {
  if (!MyUserData::cUser().isLogin()) {
    co_await MessageBox::Show(MsgId::Message_000B1000, {""});
    co_return false;
  }
  if (offer.kind == Offer::Kind::Pack) NowLoding::Show();
  // Icons go by the balance in hand. The other kinds fetch the records anew, so the balance has to
  // be compared after this.
  if (offer.kind != Offer::Kind::Icon) {
    co_await ReloadRecords();
    UpdateYellowBoxCount();
  }
  // A balance equal to the cost is enough: 5 boxes pay a cost of 5, and 4 do not.
  if (Balance() < offer.cost) {
    NowLoding::Hide();
    co_await MessageBox::Show(MsgId::Message_000B2020);
    co_return false;
  }
  co_return co_await MessageBox::Show(MsgId::Message_000B2010, {offer.name}) == MsgResult::Yes;
}

Task<> ShopController::Complete(Offer offer) {
  NowLoding::Show();
  const bool bought = co_await offer.purchase();
  NowLoding::Hide();
  // The label does not follow the balance by itself, so it is written again after a success and a
  // failure alike.
  UpdateYellowBoxCount();
  co_await MessageBox::Show(bought ? MsgId::Message_000B2011 : MsgId::Message_000B2012, {offer.name});
}

}  // namespace olvex
