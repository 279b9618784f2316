/*
 * Runs the desktop game on a virtual display, once with mouse clicks alone and once for each kind
 * of damage to its records file. The fixture makes a healthy database by playing, spoils it and
 * keeps a copy of the spoiled bytes. The test then opens the same folder twice, first by script to
 * read the message and then as a plain window, and compares the file with the copy.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "Platform/Device/Files.h"
#include "journeys/DesktopGame.h"
#include "journeys/GameWindow.h"

namespace olvex::test {
namespace {

using testing::HasSubstr;

TEST(RealWindow, TheMouseStartsTheGameAndAcceptsTheDownload) {
  World world;
  Game installer(world.Options());
  installer.InstallSongs();
  // The installer must be gone before the window opens the same data folder. One song file is then
  // removed, so that there is something to download.
  installer.Kill();
  std::filesystem::remove(installer.DataDirectory() / "Datas/sdFiles/SG00000001.zv");

  const XServer display;
  GameWindow window(world, display, installer.DataDirectory());
  // The requests are the evidence: the file list shows that the start was pressed, the song file
  // that the download was accepted.
  ASSERT_TRUE(window.ClickUntil(world, 960, 400, "/filelist-min/"));
  ASSERT_TRUE(window.ClickUntil(world, 1180, 738, "SG00000001"));
  EXPECT_EQ(window.Close(), 0);
}

enum class Damage { NotADatabase, CutShort };

class DamagedRecords : public testing::TestWithParam<Damage> {
 protected:
  DamagedRecords() {
    // The environment has to be set before the first game starts, which would otherwise miss the
    // display and the null sound driver.
    SetEnvironment(display.Environment());
    SetEnvironment({"ALSOFT_DRIVERS=null", "DBUS_SESSION_BUS_ADDRESS=disabled:", "LANGUAGE=", "LC_ALL=en_US.UTF-8",
                    "XDG_STATE_HOME=" + (home / "state").string()});
    InstallSongs(home / "data");
    { DesktopGame(home / "data").Do("boot"); }
    // The temporary game above is destroyed at the end of its block, so the file is measured and
    // spoiled after that game has gone.
    const auto size = std::filesystem::file_size(database);
    if (GetParam() == Damage::CutShort) {
      // The first half stays as it was, so the file still begins like a database, unlike the
      // random bytes of the other case.
      std::filesystem::resize_file(database, size / 2);
    } else {
      std::string bytes(size, '\0');
      std::ifstream("/dev/urandom", std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
      std::ofstream(database, std::ios::binary) << bytes;
    }
    damaged = *Files::Read(database);
  }

  // The order matters: database is built from home, and the constructor's body needs all three.
  const XServer display;
  const TempFolder home;
  const std::filesystem::path database = home / "data/server/olvex.db";
  std::string damaged;
};

TEST_P(DamagedRecords, AreNamedInAWindowThatStaysUpAndTheFileIsLeftAsItIs) {
  {
    DesktopGame game(home / "data");
    game.Do("until object MessageBox/Error");
    const std::string told = game.TextOf("MessageBox/Error");
    EXPECT_THAT(told, HasSubstr("The records file is damaged:"));
    EXPECT_THAT(told, HasSubstr(database.string()));
    EXPECT_THAT(told, HasSubstr("Move it aside to start afresh"));
    // Answered, it comes again at the next try to start.
    game.Do("press Button1\nwait 1\npress StartButton\nuntil object MessageBox/Error");
    EXPECT_THAT(game.TextOf("MessageBox/Error"), HasSubstr(database.string()));
    game.Do("press Button1");
  }

  GameWindow window(display, home / "data");
  // Waits up to 300 times 100 ms, which is 30 seconds, for the window to appear. The further two
  // seconds catch one that shows itself and then closes.
  for (int step = 0; step < 300 && !window.IsShown(); ++step)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_TRUE(window.IsShown());
  // A script that started the game learns that it could not be played.
  EXPECT_EQ(window.CloseWindow(10), 2);
  // Checked last, so that it covers both the scripted game and the window.
  EXPECT_EQ(*Files::Read(database), damaged);
}

INSTANTIATE_TEST_SUITE_P(EitherWay, DamagedRecords, testing::Values(Damage::NotADatabase, Damage::CutShort),
                         [](const testing::TestParamInfo<Damage>& damage) {
                           return damage.param == Damage::CutShort ? "CutShort" : "NotADatabase";
                         });

}  // namespace
}  // namespace olvex::test
