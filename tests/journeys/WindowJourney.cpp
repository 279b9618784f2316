#include <csignal>

#include "journeys/World.h"

namespace olvex::test {
namespace {

/// The real game in a real window, on an X server of its own.
class GameWindow {
 public:
  GameWindow(const World& world, const std::filesystem::path& dataDirectory)
      : environment_{"DISPLAY=:" + display_.ReadLine().value(),
                     "WAYLAND_DISPLAY=",
                     "SDL_VIDEODRIVER=x11",
                     "ALSOFT_DRIVERS=null",
                     "DBUS_SESSION_BUS_ADDRESS=disabled:",
                     "XDG_STATE_HOME=" + (dataDirectory / "state").string()},
        game_({BuildFolder() / "bin/olvex", "--data-dir", dataDirectory, "--server", world.proxy.Url()}, environment_) {
  }

  /// Clicks a canvas point, as an impatient player would, until the game has asked the server for `mark`.
  bool ClickUntil(const World& world, float x, float y, std::string_view mark) {
    const auto pixel = [](float canvas) { return std::to_string(static_cast<int>(canvas * 2 / 3)); };
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (world.proxy.Count(mark) == 0 && std::chrono::steady_clock::now() < limit) {
      ChildProcess({"xdotool", "mousemove", pixel(x), pixel(y), "click", "1", "sleep", "0.3"}, environment_).Wait();
    }
    return world.proxy.Count(mark) > 0;
  }

  int Close() { return game_.Stop(SIGTERM); }

 private:
  ChildProcess display_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}};
  std::vector<std::string> environment_;
  ChildProcess game_;
};

TEST(RealWindow, TheMouseStartsTheGameAndAcceptsTheDownload) {
  World world;
  Game installer(world.Options());
  installer.InstallSongs();
  installer.Kill();
  std::filesystem::remove(installer.DataDirectory() / "Datas/sdFiles/SG00000001.zv");

  GameWindow window(world, installer.DataDirectory());
  ASSERT_TRUE(window.ClickUntil(world, 960, 400, "/filelist-min/"));
  ASSERT_TRUE(window.ClickUntil(world, 1180, 738, "SG00000001"));
  EXPECT_EQ(window.Close(), 0);
}

}  // namespace
}  // namespace olvex::test
