#include <fstream>

#include "journeys/World.h"

namespace olvex::test {
namespace {

TEST(Monkey, AGuestCannotBreakTheGame) {
  World world;
  Guest game(world, {"--seed", "11"});
  EXPECT_GE(game.Do("monkey 400")["visits"].size(), 2);
}

TEST(Monkey, NorCanAPlayerWithBoxesToSpend) {
  World world;
  Player game(world, {{"0000_PlayerData", {{"BlueBoxFree", 500}, {"YellowBoxPurchased", 50}}}}, "Mirei",
              {"--seed", "12"});
  EXPECT_GE(game.Do("monkey 400")["visits"].size(), 2);
}

TEST(Hardship, KilledWhileSavingSettingsTheGameStartsAgainWithItsLogin) {
  World world;
  Player game(world);
  for (int round = 0; round < 3; ++round) {
    game.Do("press MenuButton\npress SettingButton\npress Volume/Down\ntap Volume/Down\ntap TapSound/Down");
    game.Kill();
    game.Restart();
    game.Do("boot");
    EXPECT_EQ(game.TextOf("UserName"), "Mirei");
  }
}

TEST(Hardship, ADataDirectoryThatCannotBeUsedIsNamedInOneLine) {
  const TempFolder folder;
  std::ofstream(folder / "file") << "in the way";
  ChildProcess driver(
      {"sh", "-c", "exec \"$0\" --data-dir \"$1\" 2>&1", BuildFolder() / "bin/olvex-drive", folder / "file/data"});
  EXPECT_NE(driver.ReadLine().value().find("file/data"), std::string::npos);
  EXPECT_FALSE(driver.ReadLine());
  EXPECT_NE(driver.Wait(), 0);
}

TEST(Hardship, DownloadsThatCannotBeStoredEndInAMessage) {
  World world;
  Game game(world.Options());
  game.InstallSongs();
  const auto songs = game.DataDirectory() / "Datas/sdFiles";
  std::filesystem::remove(songs / "SG00000001.zv");
  std::filesystem::create_directories(songs / "SG00000001.zv/in the way");
  game.Do("press StartButton\npress Button1\nuntil object MessageBox/Error\npress Button1\nuntil scene Title");
}

}  // namespace
}  // namespace olvex::test
