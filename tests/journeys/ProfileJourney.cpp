/*
 * Journeys through the player's profile, the transfer notice and the news. The profile test seeds
 * records, picks an icon, a title and a partner, and restarts to see that the choices were stored.
 * The news tests use the proxy both to spoil replies and to count requests, which shows what was
 * fetched again and what was kept. Counts run on for as long as the World lives, so a test that
 * asks for "no more requests" takes a starting value first.
 */
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr const char* kPlayerKey = "0000_PlayerData";

TEST(Profile, OnlyWhatIsEarnedCanBeWornAndAFailedWriteChangesNothing) {
  World world;
  // json::array fixes the outer braces as a list, here with a single record in it.
  const json played = json::array({{{"SongID", 1}, {"Score", 990'000}}});
  Player player(world, {{"0200_SongScore_Regular_Normal", played},
                        {"0201_SongScore_Regular_Hard", played},
                        {"0202_SongScore_Regular_Master", played},
                        {"0500_AchievementData", R"([{"AchievementID":"pl_FirstLight_0"}])"_json},
                        {"0100_BossData",
                         R"([{"BossID":"Ferrox","TotalDamage":210},{"BossID":"Kohaku","TotalDamage":239}])"_json}});

  player.Do("press Tiles/Icon\nuntil scene IconSelect\npress Cell 2");
  EXPECT_FALSE(player.Sees("Set"));
  // Kept for comparison: after the failed write the icon on screen must still be this one.
  const json plainIcon = player.Find("UserIcon")["sprite"];
  world.proxy.Fail("UpdateUserData");
  player.Do("press Cell 1\npress Set\nuntil text Something went wrong\npress Button1");
  EXPECT_EQ(player.Find("UserIcon")["sprite"], plainIcon);
  world.proxy.Heal();
  // Set is pressed again without picking the cell anew, so the failure must have left the
  // selection as it was.
  player.Do("press Set\nuntil object Cell 1/InUse");
  EXPECT_EQ(player.Find("UserIcon")["sprite"], "SongDatas/FirstLight/Jacket");

  player.Do("press Back\npress Titles\nuntil scene AchieveSelect\npress Cell 2");
  // An unearned title is masked in the grid, while the detail panel still gives its name and the
  // terms for earning it.
  EXPECT_EQ(player.TextOf("Cell 2"), "？？？？？");
  EXPECT_EQ(player.TextOf("Detail/Title"), "灯をともす者");
  EXPECT_EQ(player.TextOf("UnlockTerms"), "PaperLanterns RankA");
  EXPECT_FALSE(player.Sees("Set"));
  world.proxy.Fail("UpdateUserData");
  player.Do("press Cell 1\npress Set\nuntil text Something went wrong\npress Button1");
  EXPECT_EQ(player.TextOf("UserTitle"), "Nice to meet you!");
  world.proxy.Heal();
  player.Do("press Set\nuntil object Cell 1/InUse");

  // Ferrox has lost exactly three gauges, and Kohaku one point less.
  player.Do("press MenuButton\npress ToPartnerSelect\nuntil scene PartnerSelect\npress Cell 4");
  // Three gauges in 210 points make 70 each for Ferrox. For Kohaku, 239 is one short of 240, or
  // three gauges of 80, so that partner stays out of reach.
  EXPECT_EQ(player.TextOf("Owned/Value"), "3 / 10");
  EXPECT_FALSE(player.Sees("Set"));
  player.Do("press Cell 2\npress Set\nuntil object Cell 2/InUse");
  // The mark has moved from the first cell to the new choice.
  EXPECT_FALSE(player.Sees("Cell 0/InUse"));

  // After a restart the choices can only come from what was stored, not from the memory of the
  // running game.
  player.Restart();
  player.Do("boot\npress MenuButton\npress ToRateList\nuntil scene RateList\nuntil object Cell 0");
  EXPECT_EQ(player.TextOf("UserTitle"), "Good morning!");
  EXPECT_EQ(player.account.Read(kPlayerKey)["IconID"], "ja_FirstLight");
  EXPECT_EQ(player.Find("Summary/Partner")["sprite"], "BossImages/Ferrox");

  const double asRating = std::stod(player.TextOf("Cell 0/Chart/Rate"));
  player.Do("press RateDisplay/Tab 1\nwait 0.1");
  // Without this lower bound two zeros would pass the comparison below.
  EXPECT_GT(asRating, 10);
  // The second tab shows the same chart's rating divided by 40, so 12 would read 0.3. The
  // tolerance leaves room for rounding in the text.
  EXPECT_NEAR(std::stod(player.TextOf("Cell 0/Chart/Rate")), asRating / 40, 0.001);
}

TEST(Profile, TheTransferNoticeShowsOnceARunUntilItIsTickedAway) {
  World world;
  const Account elsewhere = world.Register("Mirei");
  Guest game(world);
  game.Do("press NoticeTransfer\nuntil scene PlayFabTest\npress Back\nuntil scene Menu\npress NoticeRegister");
  // Loading the menu anew within the same run must not bring the notice back.
  game.Do("until object LoginWindowButton\nload Menu\nwait 1");
  EXPECT_FALSE(game.Sees("TransferNotice"));

  game.Restart();
  // These presses need the notice on screen, so they also show that a restart brings it back. The
  // toggle has to be ticked before NoticeTransfer leads away from it.
  game.Do(
      "boot\npress TransferToggle\npress NoticeTransfer\nuntil scene PlayFabTest\npress OpenLogin\nuntil tappable "
      "LoginMail");
  game.Do("type LoginMail " + elsewhere.email + "\ntype LoginPassword " + Account::kPassword);
  game.Do("press LoginButton\npress Button1\nuntil scene Title\nboot\nwait 1");
  EXPECT_EQ(game.TextOf("UserName"), "Mirei");
  EXPECT_FALSE(game.Sees("TransferNotice"));
}

TEST(News, ImagesAreFetchedOnceAndAFailedOneIsNotKept) {
  World world;
  Player player(world);
  world.proxy.Fail("welcome.png", FaultProxy::Fault::Garbage);
  player.Do("press News\nuntil scene News\nuntil object Cell 0");
  EXPECT_TRUE(player.Sees("Cell 0/NoImageBody"));
  EXPECT_TRUE(player.Sees("Cell 1/ImageBody"));
  // A file left here could be taken for a good copy on the next visit.
  EXPECT_FALSE(std::filesystem::exists(player.DataDirectory() / "Datas/infomationImageFiles/welcome"));

  world.proxy.Heal();
  player.Do("press Back\npress News\nuntil scene News\nuntil object Cell 0/ImageBody");
  // Two requests for the spoiled image, one failed and one good. The other image was fetched on
  // the first visit and came from the stored copy on the second.
  EXPECT_EQ(world.proxy.Count("welcome.png"), 2);
  EXPECT_EQ(world.proxy.Count("aurora.png"), 1);

  player.Do("wait 5.1");
  EXPECT_EQ(player.TextOf("PickUpTitle"), "Event: Aurora Relay");
  player.Do("press Previous\npress Previous");
  EXPECT_EQ(player.TextOf("PickUpTitle"), "Brenvold: spot the anomaly");
  player.Do("press Next\npress PickUpImage");
  EXPECT_THAT(player.Dump()["device"]["opened"].dump(), HasSubstr("/web/tutorial1.html"));
  player.Do("press NewsTabs/Tab 1\npress Cell 0\nuntil scene Shop");

  Guest guest(world);
  // The player's visits above have already raised this count, so the guest's visit is measured
  // against it.
  const int requests = world.proxy.Count("GetTitleNews");
  guest.Do("press News\nuntil scene News\nwait 1");
  EXPECT_FALSE(guest.Sees("NewsBoard"));
  EXPECT_EQ(world.proxy.Count("GetTitleNews"), requests);
}

TEST(News, AnItemLeadsToTheGachaWhoseTwoTitlesAreKept) {
  World world;
  Player player(world);
  player.Do("press News\nuntil scene News\nuntil tappable Cell 0\nwheel 4 1300 600\npress Cell 4\nuntil scene Gacha");
  for (int pull = 0; pull < 2; ++pull) {
    if (pull > 0) player.Do("press Again");
    player.Do("press Pull\nwait 1\ntap Tray");
    // The first tap comes too early and must not open anything. The tray gives its reward only
    // once TapToOpen is shown.
    EXPECT_FALSE(player.Sees("Reward"));
    player.Do("until object TapToOpen\ntap Tray\nuntil object Reward");
  }
  // The whole record is compared, so two pulls must add two different titles and nothing else.
  EXPECT_EQ(player.account.Read("0500_AchievementData"),
            R"([{"AchievementID":"sp_AprilFool20241_4"},{"AchievementID":"sp_AprilFool20242_4"}])"_json);

  player.Do("press Share\nuntil text Copy the text");
  EXPECT_THAT(player.Dump()["device"]["shared"].dump(), HasSubstr("10連ガチャを回しました"));
  EXPECT_TRUE(std::filesystem::exists(player.DataDirectory() / "screenShot.png"));
  player.Do("press Close\npress ToTitle\nuntil scene Title\nboot\npress Titles\nuntil scene AchieveSelect\nwait 1");
  // Two titles from the gacha and one that was there before make three.
  EXPECT_THAT(player.TextOf("Owned/Value"), testing::StartsWith("3 /"));
}

}  // namespace
}  // namespace olvex::test
