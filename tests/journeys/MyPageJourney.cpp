/*
 * Scripted journeys through the account page and the settings drawer: registering, logging in,
 * renaming, earning boxes from an advert, and keeping settings over a restart. Each test builds
 * its own World, drives a Guest or a Player in it with newline-separated commands, and then reads
 * the screen or the stored records. Where a write has to fail, the test sets the fault on the
 * world's proxy and heals it before going on.
 */
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

constexpr const char* kOpenMyPage = "press MenuButton\npress MyPageButton\nwait 0.3";

/// Fills the form, sends it and gives the message that answers.
std::string Register(Game& game, const std::string& name, const std::string& mail, const std::string& password,
                     const std::string& again) {
  game.Do("type RegistName " + name + "\ntype RegistMail " + mail + "\ntype RegistPassword " + password +
          "\ntype RegistConfirm " + again);
  game.Do("press RegistButton\nuntil tappable Button1");
  // Read before the next press, since Button1 dismisses the message.
  const std::string message = game.TextOf("Message");
  game.Do("press Button1\nwait 0.3");
  return message;
}

TEST(MyPage, RegistrationObjectsToEachMistakeInItsOwnWordsThenLogsInThroughTheTitle) {
  World world;
  world.Register("Taken");
  Guest game(world);
  game.Do(kOpenMyPage);
  // A set drops equal strings, so seven entries mean seven different answers. Braced lists are
  // evaluated from left to right, so the one attempt that succeeds comes last. The earlier
  // attempts can share its address because they were refused.
  const std::set<std::string> messages{
      Register(game, "　", "new@olvex.example", "sesame", "sesame"),
      Register(game, "New", "new@olvex.example", "abc", "abd"),
      Register(game, "New", "new@olvex.example", "short", "short"),
      Register(game, "Ta ken", "new@olvex.example", "sesame", "sesame"),
      Register(game, "New", "Taken@olvex.example", "sesame", "sesame"),
      Register(game, "New", "no address", "sesame", "sesame"),
      Register(game, "<br>New", "new@olvex.example", "sesame", "sesame"),
  };
  EXPECT_EQ(messages.size(), 7);
  game.Do("until scene Title\nboot");
  // The name must come back letter for letter, with its tag shown as text and not taken as a line
  // break.
  EXPECT_EQ(game.TextOf("UserName"), "<br>New");
}

TEST(MyPage, APlayerLogsInOnAnotherDeviceAndChangesName) {
  World world;
  const Account account = world.Register("Mirei");
  Guest game(world);
  game.Do(kOpenMyPage);
  game.Do("press LoginWindowButton\nwait 0.3\ntype LoginMail " + account.email +
          "\ntype LoginPassword wrong one\npress LoginButton\npress Button1");
  // Only the password is typed again, so the form must still hold the address after the refusal.
  game.Do(std::string("until tappable LoginPassword\ntype LoginPassword ") + Account::kPassword +
          "\npress LoginButton\npress Button1\nuntil scene Title\nboot");
  game.Do(kOpenMyPage);
  game.Do(
      "type NewName Hoshino\npress NameChangeButton\nuntil text Your name was changed\ntap MyPageNotice\nuntil scene "
      "Title\nboot");
  EXPECT_EQ(game.TextOf("UserName"), "Hoshino");
}

TEST(MyPage, AnAdvertPaysThreeBoxesOnlyWhenWatchedAndStored) {
  World world;
  // The counter shows both kinds added up: 5 + 2 reads "07".
  Player player(world, {{"0000_PlayerData", {{"BlueBoxFree", 5}, {"BlueBoxPurchased", 2}}}});
  player.Do(kOpenMyPage);
  player.Do("press AdButton\nwait 1\npress CloseAdvert");

  world.proxy.Fail("0000_PlayerData");
  player.Do("press AdButton\nuntil text 広告取得に失敗しました\ntap MyPageNotice");
  EXPECT_EQ(player.TextOf("BlueBoxCount"), "07");

  // The next advert counts up from 07, so neither the one closed early nor the one whose write
  // failed has left anything behind.
  world.proxy.Heal();
  player.Do("press AdButton\nuntil text 07 → 10\ntap Reward\nuntil tappable AdButton");
  // The reward goes to the free boxes: 5 + 3 = 8.
  EXPECT_EQ(player.account.Read("0000_PlayerData")["BlueBoxFree"], 8);
}

TEST(MyPage, TheExChargeWindowOffersTheAdvertThatPaysForIt) {
  World world;
  Player player(world);
  // The EX folder is the last but one.
  player.Do("press FreePlay\nuntil scene SongSelect\nwait 1\nwheel 99 180 500\nwait 0.5\nwheel -1 180 500");
  // A player with no charges gets the advert button and no ExOk. Once the advert has paid three,
  // the same window offers ExOk.
  player.Do("press ExCharge\nuntil tappable ExAdButton");
  EXPECT_FALSE(player.Sees("ExOk"));
  player.Do("press ExAdButton\nuntil text 00 → 03\ntap Reward\npress ExCharge\nuntil tappable ExOk");
}

TEST(PopUpMenu, SettingsStayWithinTheirBoundsAndSurviveARestart) {
  World world;
  Guest game(world);
  const char* open = "press MenuButton\npress SettingButton\nwait 0.3";
  game.Do(open);
  game.Do("press Volume/Up\npress TapSound/Down\npress JudgeAdjust/Down\npress HoldSe/Up\npress CloseMenu\nwait 0.5");
  EXPECT_TRUE(game.Sees("Drawer"));
  game.Restart();
  game.Do("boot");
  game.Do(open);
  // The first entry fixes the element type, and the bare braces after it convert to that pair.
  // Volume was pressed up and still reads 100%, its upper bound.
  for (const auto& [row, value] :
       {std::pair{"Volume", "100%"}, {"TapSound", "95%"}, {"JudgeAdjust", "-0.05"}, {"HoldSe", "OFF"}}) {
    EXPECT_EQ(game.TextOf(std::string(row) + "/Well"), value);
  }
  // Previous, pressed on the page the tutorial opens with, goes round to the last of the five.
  game.Do("press ToTutorial\nuntil scene Tutorial\npress Previous");
  EXPECT_EQ(game.TextOf("PageNumber"), "5 / 5");
}

}  // namespace
}  // namespace olvex::test
