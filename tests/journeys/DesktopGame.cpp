/*
 * Puts the game's engine into the test's own process and drives it with the driver's commands. A
 * script goes through RunScript, which hands it line by line to drive::Execute on driver_; the
 * lookups by name search a new dump each time.
 */
#include "journeys/DesktopGame.h"

#include <cstdlib>

#include "drive/Command.h"

namespace olvex::test {

DesktopGame::DesktopGame(const World& world, const std::filesystem::path& dataDirectory)
    : driver_(Engine::Options{.mode = Engine::Mode::Player,
                              .dataDirectory = dataDirectory,
                              .serverUrl = world.proxy.Url(),
                              .roomsAddress = world.server.RoomsAddress(),
                              .seed = 1}) {}

DesktopGame::DesktopGame(const std::filesystem::path& dataDirectory)
    : driver_(Engine::Options{.mode = Engine::Mode::Player, .dataDirectory = dataDirectory, .seed = 1}) {}

DesktopGame::~DesktopGame() { EXPECT_EQ(Do("dump")["faults"], 0); }

nlohmann::json DesktopGame::Do(std::string_view script) {
  return RunScript(script, [this](const std::string& command) { return drive::Execute(driver_, command); });
}

std::string DesktopGame::TextOf(std::string_view name) { return TextIn(Do("dump"), name); }

bool DesktopGame::Sees(std::string_view name) { return !FindIn(Do("dump"), name).is_null(); }

void SetEnvironment(const std::vector<std::string>& variables) {
  for (const std::string& variable : variables) {
    // Only the first '=' splits the entry, so "A=b=c" gives A the value "b=c". The 1 passed to
    // setenv replaces a value that is already set.
    const size_t equals = variable.find('=');
    setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
  }
}

}  // namespace olvex::test
