/*
 * Changes the player's boxes, EX charge and profile texts. The operations pass `Change` an edit,
 * which runs on a copy of the record when its turn in the cloud queue comes and answers whether to
 * write, skip or refuse. `cPlayerData` takes the copy only once it is stored. Balance checks sit
 * inside the edits, where they see the outcome of earlier changes. A purchase joins two steps,
 * payment and delivery, and gives the boxes back if the second fails.
 */
#include "Account/User/PlayerDataManager.h"

#include <cstdlib>

namespace olvex {

namespace {

// Takes a 64-bit amount so that callers can negate any int price without overflow.
int AddToBoxes(int count, std::int64_t amount) {
  return AddWithin(count, amount, PlayerDataManager::MIN_BOX_COUNT, PlayerDataManager::MAX_BOX_COUNT);
}

Edit SpendBlueBoxes(PlayerDataSetting& player, std::int64_t amount) {
  // With 20 free and 50 purchased boxes, a price of 30 takes 20 free and 10 purchased. A price of
  // 71 would need 51 purchased, so it is refused before either count changes.
  const std::int64_t price = std::abs(amount);
  const std::int64_t fromFree = std::min<std::int64_t>(price, player.BlueBoxFree);
  if (price - fromFree > player.BlueBoxPurchased) return Edit::Refuse;
  player.BlueBoxFree = AddToBoxes(player.BlueBoxFree, -fromFree);
  player.BlueBoxPurchased = AddToBoxes(player.BlueBoxPurchased, fromFree - price);
  return Edit::Write;
}

}  // namespace

Task<bool> PlayerDataManager::ChangeAchieveIdAsync(std::string achieveId, int resendNumber) {
  return ChangeText(&PlayerDataSetting::AchievementID, std::move(achieveId), resendNumber);
}

Task<bool> PlayerDataManager::ChangeIconIdAsync(std::string iconId, int resendNumber) {
  return ChangeText(&PlayerDataSetting::IconID, std::move(iconId), resendNumber);
}

Task<bool> PlayerDataManager::ChangeDanIconIdAsync(std::string danIconId, int resendNumber) {
  return ChangeText(&PlayerDataSetting::DanIconID, std::move(danIconId), resendNumber);
}

Task<bool> PlayerDataManager::ChangeText(std::string PlayerDataSetting::*field, std::string text, int resendNumber) {
  return Change(resendNumber, [field, text = std::move(text)](PlayerDataSetting& player) {
    // `std::exchange` stores the new text and returns the old one, so choosing the same text again
    // costs no write.
    return std::exchange(player.*field, text) == text ? Edit::NothingToWrite : Edit::Write;
  });
}

Task<bool> PlayerDataManager::UpdateBlueBoxFreeAsync(int amount, int resendNumber) {
  return AddBoxes(&PlayerDataSetting::BlueBoxFree, amount, resendNumber);
}

Task<bool> PlayerDataManager::UpdateYellowBoxAsync(int amount, int resendNumber) {
  return AddBoxes(&PlayerDataSetting::YellowBoxPurchased, amount, resendNumber);
}

Task<bool> PlayerDataManager::AddBoxes(int PlayerDataSetting::*field, int amount, int resendNumber) {
  return Change(resendNumber, [=](PlayerDataSetting& player) {
    if (amount == 0) return Edit::NothingToWrite;
    player.*field = AddToBoxes(player.*field, amount);
    return Edit::Write;
  });
}

Task<bool> PlayerDataManager::UpdateBlueBoxPurchasedAsync(int amount, int costYellowBox, int resendNumber) {
  return Change(resendNumber, [=](PlayerDataSetting& player) {
    if (amount == 0) return Edit::NothingToWrite;
    // `costYellowBox` is a positive price here, unlike the negated one in `Purchase`. Both counts
    // live in one record, so a single write stores the whole trade or none of it.
    if (player.YellowBoxPurchased < costYellowBox) return Edit::Refuse;
    player.BlueBoxPurchased = AddToBoxes(player.BlueBoxPurchased, amount);
    player.YellowBoxPurchased = AddToBoxes(player.YellowBoxPurchased, -std::int64_t{costYellowBox});
    return Edit::Write;
  });
}

Task<bool> PlayerDataManager::UpdateExCountAsync(int amount, int resendNumber) {
  return Change(resendNumber, [=](PlayerDataSetting& player) {
    // Only a gain is skipped at the cap: from 10, an amount of 2 writes nothing while -3 gives 7.
    // From 9, an amount of 2 is held at 10.
    if (amount == 0 || (amount > 0 && player.ExCount >= MAX_EXCOUNT)) return Edit::NothingToWrite;
    player.ExCount = AddWithin(player.ExCount, amount, MIN_EXCOUNT, MAX_EXCOUNT);
    return Edit::Write;
  });
}

Task<bool> PlayerDataManager::DecrementBlueBoxAsync(int amount, int resendNumber) {
  return Change(resendNumber, [=](PlayerDataSetting& player) { return SpendBlueBoxes(player, amount); });
}

Task<bool> PlayerDataManager::BoostMaxExCount(int decrementBlueBox, int resendNumber) {
  return Change(resendNumber, [=](PlayerDataSetting& player) {
    // Set before the boxes are checked, which is fine on a copy: a refusal discards the charge
    // along with it.
    player.ExCount = MAX_EXCOUNT;
    return SpendBlueBoxes(player, decrementBlueBox);
  });
}

Task<bool> PlayerDataManager::Purchase(int cost, Task<bool> deliver, int resendNumber) {
  // Detached, so a purchase once begun goes on to its delivery or refund even if the caller drops
  // the task.
  return Detach(PayAndDeliver(cost, std::move(deliver), resendNumber));
}

Task<bool> PlayerDataManager::PayAndDeliver(int cost, Task<bool> deliver, int resendNumber) {
  // Less than the price when the balance was short, since a count stops at zero.
  int paid = 0;
  int left = 0;
  const auto pay = [&paid, &left, cost](PlayerDataSetting& player) {
    // With 300 boxes and a cost of -200, `left` is 100 and `paid` is 200. Both outlive the edit,
    // for the check and the refund below.
    left = AddToBoxes(player.YellowBoxPurchased, cost);
    paid = std::exchange(player.YellowBoxPurchased, left) - left;
    return cost == 0 ? Edit::NothingToWrite : Edit::Write;
  };
  // If the answer to the payment was lost, a reloaded balance equal to `left` is taken as proof
  // that it arrived.
  const Stored payment =
      co_await Verify(Change(resendNumber, pay), [&] { return cPlayerData.YellowBoxPurchased == left; });
  if (payment != Stored::Yes) co_return false;
  if (co_await deliver) co_return true;
  // Returns what was really taken. For a cost of 0 `paid` is 0, and this writes nothing.
  if (!co_await UpdateYellowBoxAsync(paid, 0)) Log::Error("{} yellow boxes could not be given back", paid);
  co_return false;
}

}  // namespace olvex
