#pragma once

#include "drive/Driver.h"
#include "journeys/World.h"

namespace olvex::test {

/// The whole game in the test's own process, as a desktop player has it: a window on DISPLAY, the sound device and the
/// keyring of the session bus in DBUS_SESSION_BUS_ADDRESS. It takes the driver's commands. When it ends, the game must
/// have met no unhandled error.
class DesktopGame {
 public:
  DesktopGame(const World& world, const std::filesystem::path& dataDirectory);
  /// With the game's own server, as a player who has no other.
  explicit DesktopGame(const std::filesystem::path& dataDirectory);
  ~DesktopGame();

  /// Runs commands, one a line, and gives the last one's answer. A command that fails throws, with what is on screen.
  nlohmann::json Do(std::string_view script);
  std::string TextOf(std::string_view name);
  bool Sees(std::string_view name);

 private:
  drive::Driver driver_;
};

/// Sets this process's environment from "NAME=value" entries, as a game in it will find it.
void SetEnvironment(const std::vector<std::string>& variables);

}  // namespace olvex::test
