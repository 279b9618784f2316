/*
 * Buys each kind of offer in the shop and checks the screen, the stored records and the use of
 * what was bought. Ask opens the question, Buy agrees to it and Acknowledge closes the answer, so
 * a test can stop at whichever step it needs. A purchase touches more than one stored record, so
 * the second test makes the writes fail one key at a time, and then lets them through with their
 * answers lost.
 */
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using testing::HasSubstr;

constexpr const char* kPlayerKey = "0000_PlayerData";
constexpr const char* kUnlockKey = "0400_SongUnlockData";
constexpr const char* kPackKey = "0600_SongPackData";
constexpr const char* kIconKey = "0700_IconData";

/// A tab of the shop, and the button of its first offer.
struct Aisle {
  std::string tab;
  std::string buy;
};

const Aisle kIcons{"IconTab", "IconWindow/List/Cell 0/Buy"};
const Aisle kPacks{"PackTab", "PackWindow/List/Cell 0/Buy"};
const Aisle kSale{"SaleTab", "SaleWindow/List/Cell 0/Buy"};
const Aisle kExchange{"ItemTab", "BlueBoxFrame/Buy"};

Account::Records WithYellowBoxes(int count) { return {{kPlayerKey, {{"YellowBoxPurchased", count}}}}; }

std::vector<int> UnlockedSongs(const Account& account, const char* difficulty) {
  std::vector<int> unlocked;
  // Each stored song must hold the key asked for: indexing a const JSON object does not add a
  // missing one.
  for (const auto& song : account.Read(kUnlockKey)) {
    if (song[difficulty]) unlocked.push_back(song["SongID"]);
  }
  return unlocked;
}

// Leaves the question open. Nothing is spent until it is answered.
void Ask(Game& game, const Aisle& aisle) { game.Do("press " + aisle.tab + "\npress " + aisle.buy); }

void Acknowledge(Game& game, const std::string& text) {
  // Waits until the button is gone, so that the next press cannot land on the old window.
  game.Do("until text " + text + "\npress Button1\nuntil gone Button1");
}

void Buy(Game& game, const Aisle& aisle, const std::string& outcome = "is yours!") {
  Ask(game, aisle);
  // Button1 agrees here, and the same name closes the answer that follows.
  game.Do("until text Spend yellow boxes\npress Button1");
  Acknowledge(game, outcome);
}

TEST(Shop, WhatIsBoughtIsPaidForOnceAndCanBeUsed) {
  World world;
  // Thirteen pays for one of everything. The exchange costs 1, as 3 boxes become 2 further down.
  // The pack and the icon cost 10 together, as the second test shows, which leaves 2 for the sale.
  Player player(world, WithYellowBoxes(13));
  player.Do("press Shop\nuntil scene Shop\nuntil tappable PackTab");
  EXPECT_EQ(player.TextOf("YellowBoxCount"), "x13");

  // A second tap while the question is on its way, and then "No", buy nothing.
  Ask(player, kExchange);
  player.Do("tap " + kExchange.buy + "\npress Button2\nuntil gone Button2\nwait 1");
  EXPECT_EQ(player.account.Read(kPlayerKey)["YellowBoxPurchased"], 13);

  for (const Aisle& aisle : {kIcons, kPacks, kSale}) {
    Buy(player, aisle);
    EXPECT_TRUE(player.Sees("Cell 0/SoldOut")) << aisle.tab;
    EXPECT_FALSE(player.Sees("Cell 1/SoldOut")) << aisle.tab;
    // Tapping an offer that is sold out must not even raise the question.
    player.Do("tap " + aisle.buy + "\nwait 1");
    EXPECT_FALSE(player.Sees("Button1")) << aisle.tab;
  }
  // Read just before the exchange, so the check holds whatever the earlier purchases added.
  const int blueBefore = player.account.Read(kPlayerKey)["BlueBoxPurchased"];
  Buy(player, kExchange);
  EXPECT_EQ(player.TextOf("YellowBoxCount"), "x0");
  EXPECT_EQ(player.account.Read(kPlayerKey)["BlueBoxPurchased"], blueBefore + 15);
  // With no boxes left, the refusal comes in place of the question about spending.
  Ask(player, kExchange);
  Acknowledge(player, "not have enough");

  // The operator's credit is seen without starting again.
  ASSERT_TRUE(world.server.Grant(player.account.email, 3));
  Buy(player, kExchange);
  EXPECT_EQ(player.TextOf("YellowBoxCount"), "x2");

  EXPECT_THAT(UnlockedSongs(player.account, "IsInsanityUnlock"), testing::UnorderedElementsAre(23, 34, 39, 25));

  player.Do("press MenuButton\npress ToPartnerSelect\nuntil scene PartnerSelect\npress Cell 8\npress Set");
  EXPECT_EQ(player.Find("CurrentPartner")["sprite"], "BossImages/Marzi");

  player.Do("press MenuButton\npress ToIconSelect\nuntil scene IconSelect\nuntil tappable SelectIndex");
  player.Do("type SelectIndex 999\nwait 1");
  // 999 lies past the end, so the field falls back to the last index. The bought icon is found by
  // counting back from there: if the field reads 60, it is Cell 57.
  const int last = std::stoi(player.TextOf("SelectIndex"));
  player.Do("press Cell " + std::to_string(last - 3) + "\npress Set\nuntil object InUse");
  EXPECT_EQ(player.account.Read(kPlayerKey)["IconID"], "a2_01");
  EXPECT_EQ(player.Find("UserIcon")["sprite"], player.Find("Detail/Icon")["sprite"]);

  // The search is the last folder of the song select.
  for (const std::string song : {"Candy Voltage", "Alleycat Shuffle"}) {
    // The script is the check here: it ends only when the game scene shows the song's title.
    player.Do(
        "load Menu\npress FreePlay\nuntil scene SongSelect\nwait 1\nwheel 99 180 600\nuntil tappable SearchInput");
    player.Do("type SearchInput " + song + "\nwait 1\npress Start\npress Play\nuntil scene Game\nuntil text " + song);
  }
}

TEST(Shop, AWriteThatFailsLeavesTheBoxesAndAGuestIsTurnedAway) {
  World world;
  Account::Records records = WithYellowBoxes(10);
  // One song of the pack is already unlocked for Master, so the purchase has to merge with an
  // existing record and not replace or repeat it.
  records[kUnlockKey] = R"([{"SongID":23,"IsMasterUnlock":true}])"_json;
  Player player(world, records);
  player.Do("press Shop\nuntil scene Shop\nuntil tappable PackTab");
  // Each pair names a purchase and the one record whose write fails during it. The pack appears
  // three times, since the boxes, the songs and the pack itself are stored under separate keys.
  const std::vector<std::pair<Aisle, const char*>> writes{
      {kIcons, kPlayerKey}, {kIcons, kIconKey},   {kExchange, kPlayerKey},
      {kPacks, kPlayerKey}, {kPacks, kUnlockKey}, {kPacks, kPackKey},
  };
  for (const auto& [aisle, key] : writes) {
    SCOPED_TRACE(aisle.tab + " " + key);
    world.proxy.Fail(key);
    Buy(player, aisle, "Could not buy");
    world.proxy.Heal();
    EXPECT_EQ(player.TextOf("YellowBoxCount"), "x10");
    EXPECT_EQ(player.account.Read(kPlayerKey)["YellowBoxPurchased"], 10);
    EXPECT_FALSE(player.Sees("SoldOut"));
    // The earlier unlock is still there, and none of the pack's songs have slipped in.
    EXPECT_THAT(UnlockedSongs(player.account, "IsMasterUnlock"), testing::ElementsAre(23));
  }

  // Writes that arrive but are never answered have been made all the same.
  world.proxy.Fail("UpdateUserData", FaultProxy::Fault::CutShort);
  // Buy expects the usual success message, so the client must find out that the write was made
  // although no answer came.
  Buy(player, kPacks);
  Buy(player, kIcons);
  world.proxy.Heal();
  // Ten boxes cover the pack and the icon exactly, so zero means that each was charged once.
  EXPECT_EQ(player.account.Read(kPlayerKey)["YellowBoxPurchased"], 0);
  EXPECT_THAT(UnlockedSongs(player.account, "IsMasterUnlock"), testing::UnorderedElementsAre(23, 34, 39));
  EXPECT_THAT(player.account.Read(kPackKey).dump(), HasSubstr("SugarRushPack"));

  Guest guest(world);
  guest.Do("press Shop\nuntil scene Shop\nuntil tappable PackTab");
  // A guest meets the request to log in directly after pressing buy, with no question about
  // spending in between.
  Ask(guest, kPacks);
  Acknowledge(guest, "Log in to use the shop");
  guest.Do("press Back\nuntil scene Menu");
}

}  // namespace
}  // namespace olvex::test
