#include "journeys/DesktopGame.h"

#include "drive/Command.h"

namespace olvex::test {

DesktopGame::DesktopGame(const World& world, const std::filesystem::path& dataDirectory)
    : driver_(Engine::Options{.mode = Engine::Mode::Player,
                              .dataDirectory = dataDirectory,
                              .serverUrl = world.proxy.Url(),
                              .roomsAddress = world.server.RoomsAddress(),
                              .seed = 1}) {}

DesktopGame::~DesktopGame() { EXPECT_EQ(Do("dump")["faults"], 0); }

nlohmann::json DesktopGame::Do(std::string_view script) {
  return RunScript(script, [this](const std::string& command) { return drive::Execute(driver_, command); });
}

std::string DesktopGame::TextOf(std::string_view name) { return TextIn(Do("dump"), name); }

bool DesktopGame::Sees(std::string_view name) { return !FindIn(Do("dump"), name).is_null(); }

}  // namespace olvex::test
