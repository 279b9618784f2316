/*
 * Journeys through the song select: browsing folders, orders and the search, changing play
 * settings, and starting a song whose download fails. Folders are reached by wheel steps, so the
 * index constants depend on the order of the folders. The tests compare the list, the start window
 * and the details window, which show the same choices, and use restarts or stored records to see
 * what was kept or spent.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/World.h"

namespace olvex::test {
namespace {

constexpr const char* kEnter = "press FreePlay\nuntil scene SongSelect\nuntil tappable Start";
constexpr const char* kCloseWindow = "press Close\nwait 0.3";
constexpr int kAllSongs = 1;
constexpr int kLevel11 = 12;
constexpr int kExTracks = 27;
constexpr int kSearch = 28;

void OpenFolder(Game& game, int index) {
  // The first wheel turns back by more steps than there are folders, which lands on the first one
  // wherever the list stood. The second then counts forward from there.
  game.Do(fmt::format("wheel -40 180 500\nwait 1\nwheel {} 180 500\nwait 1", index));
}

std::string SelectedTitle(Game& game) { return game.TextOf("Full/Credits/Title"); }

std::string LevelOf(Game& game, int row) { return game.TextOf(fmt::format("SongScroll/Cell {}/DiffChange", row)); }

TEST(SongSelect, FoldersOrdersAndSearchAreBrowsedAndRemembered) {
  World world;
  Player game(world, {{"0202_SongScore_Regular_Master",
                       R"([{"SongID":1,"Score":991000,"Medal":1},{"SongID":5,"Score":996000,"Medal":4}])"_json}});
  game.Do(kEnter);
  OpenFolder(game, kAllSongs);
  const std::string normalLevel = LevelOf(game, 1);
  // Two presses lead from Normal to Master, the difficulty the seeded records belong to.
  game.Do("press Cell 0/DiffChange\npress Cell 0/DiffChange");
  // Only row 0 was pressed, yet row 1 changed too: in this folder the rows share one difficulty.
  EXPECT_NE(LevelOf(game, 1), normalLevel);
  EXPECT_EQ(game.TextOf("Full/Record"), "991,000|Clear");

  game.Do("press Sort\npress Order 3\nwait 1\nuntil tappable Start");
  EXPECT_EQ(SelectedTitle(game), "Pixel Parade");
  EXPECT_EQ(game.TextOf("Full/Record"), "996,000|Full Combo");

  // In a level folder every row has a difficulty of its own.
  OpenFolder(game, kLevel11);
  EXPECT_EQ(SelectedTitle(game), "First Light");
  game.Do("press Difficulties/Normal");
  // Here the button moves only the selected row off level 11, while its neighbour stays.
  EXPECT_NE(LevelOf(game, 0), "11");
  EXPECT_EQ(LevelOf(game, 1), "11");
  game.Do("press FolderInfo\nwait 0.3");
  EXPECT_EQ(game.TextOf("Body/S"), "001");
  game.Do(kCloseWindow);

  OpenFolder(game, kSearch);
  game.Do("type SearchInput nobody wrote this\npress Start\npress Random\nwait 0.5");
  EXPECT_TRUE(game.Sees("NoSongs"));
  EXPECT_FALSE(game.Sees("Play"));
  // The match is not in the title, so the search must look at more than titles and bring up a song
  // by its other details.
  game.Do("type SearchInput CIRRUS\nwait 0.5");
  EXPECT_EQ(SelectedTitle(game), "Aurora Relay");

  game.Restart();
  game.Do("boot");
  game.Do(kEnter);
  // The search field is on screen without turning the wheel, so the folder was remembered along
  // with the text.
  EXPECT_EQ(game.TextOf("SearchInput"), "CIRRUS");
  game.Do("press Start\nwait 0.5");
  // The song found is still locked: Start opens no play window, and its Unlock button leads to the
  // event.
  EXPECT_FALSE(game.Sees("Play"));
  game.Do("press Cell 0/Unlock\nuntil scene Event");
}

TEST(SongSelect, SettingsAreKeptAndBothPanelsShowThem) {
  World world;
  Guest game(world);
  game.Do("press FreePlay\npress GuestPlay\nuntil scene SongSelect");
  game.Do("press Start\npress Speed/Down\npress Speed/Down\npress Speed/Down\npress Offset/Down");
  EXPECT_EQ(game.TextOf("Speed/Well"), "1.0");
  game.Do("press Gauge\npress Gauge");
  EXPECT_EQ(game.TextOf("Gauge"), "ExHard");
  game.Do(kCloseWindow);
  game.Do("press Start\npress Speed/Up");
  // ExHard did not outlast the closed window: opened again, the gauge reads Hard.
  EXPECT_EQ(game.TextOf("Gauge"), "Hard");
  game.Do(kCloseWindow);
  game.Do("press Details/Jacket\nwait 0.3");
  // One step up from the 1.0 read before gives 2.5, shown here by the details window and not by
  // the one where it was set.
  EXPECT_EQ(game.TextOf("Speed/Value"), "2.5");
  EXPECT_EQ(game.TextOf("Offset/Value"), "-0.05");
  game.Do(kCloseWindow);

  game.Do("press Quick\npress SwitchPage\npress JudgeUp\npress DelayDown\npress TapUp\npress TapDown");
  // Three readings joined into one string: 0.05, -0.05 and 90.00.
  EXPECT_EQ(game.TextOf("Judge/Well") + game.TextOf("Delay/Well") + game.TextOf("Tap/Well"), "0.05-0.0590.00");
  // "Start" lies under the window's veil.
  game.Do("tap Start\nwait 0.3");
  EXPECT_FALSE(game.Sees("Play"));
  game.Do("press Account\nuntil tappable RegistName");
}

TEST(SongSelect, AFailedDownloadCostsNothingAndAnotherStartWorks) {
  World world;
  Player game(world, {{"0000_PlayerData", {{"BlueBoxFree", 2}, {"ExCount", 10}}},
                      {"0300_MissionData", R"([{"MissionID":"LastPhoton","Progress":40}])"_json}});
  game.Do("press Boss\npress Enter\nuntil scene Menu");
  game.Do(kEnter);
  const auto failToStart = [&] {
    game.Do("press Play\nuntil text Something went wrong\npress Button1\nuntil tappable Play");
    // The whole record is compared, so a failed start may neither spend boxes or charges nor add a
    // field.
    EXPECT_EQ(game.account.Read("0000_PlayerData"), (nlohmann::json{{"BlueBoxFree", 2}, {"ExCount", 10}}));
  };
  world.proxy.Fail("/NT");
  game.Do("press Start\npress Boost");
  // The window already shows the count after paying, 2 - 1, although the stored boxes are
  // untouched until the song starts.
  EXPECT_EQ(game.TextOf("BlueBox"), "01");
  failToStart();
  game.Do(kCloseWindow);
  OpenFolder(game, kExTracks);
  game.Do("press Start\npress ExGauge/Up");
  EXPECT_EQ(game.TextOf("ExGauge/Well"), "Lv.3");
  failToStart();

  world.proxy.Heal();
  // The second tap must not start or charge the song twice.
  game.Do("press Play\ntap Play\nuntil scene Game");
  // Lv.3 takes all ten charges, and only now that the download has worked.
  EXPECT_EQ(game.account.Read("0000_PlayerData")["ExCount"], 0);
  // The boost chosen for the earlier song is not charged to this one.
  EXPECT_EQ(game.account.Read("0000_PlayerData")["BlueBoxFree"], 2);
  game.Do("play\nuntil tappable Next");
  // The seeded 40 and two tens make 60, so the failed starts added no progress.
  EXPECT_EQ(game.account.Read("0300_MissionData")[0]["Progress"], 40 + 10 + 10);
}

}  // namespace
}  // namespace olvex::test
