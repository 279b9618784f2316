#include "journeys/GameWindow.h"

namespace olvex::test {
namespace {

TEST(RealWindow, TheMouseStartsTheGameAndAcceptsTheDownload) {
  World world;
  Game installer(world.Options());
  installer.InstallSongs();
  installer.Kill();
  std::filesystem::remove(installer.DataDirectory() / "Datas/sdFiles/SG00000001.zv");

  const XServer display;
  GameWindow window(world, display, installer.DataDirectory());
  ASSERT_TRUE(window.ClickUntil(world, 960, 400, "/filelist-min/"));
  ASSERT_TRUE(window.ClickUntil(world, 1180, 738, "SG00000001"));
  EXPECT_EQ(window.Close(), 0);
}

}  // namespace
}  // namespace olvex::test
