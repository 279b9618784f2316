#pragma once

#include "Support/XServer.h"
#include "journeys/World.h"

namespace olvex::test {

/// The real game in a real window on the test's X server, with no keyring unless `environment` names one.
class GameWindow {
 public:
  GameWindow(const World& world, const XServer& display, const std::filesystem::path& dataDirectory,
             std::vector<std::string> environment = {});
  /// With the game's own server, as a player who has no other.
  GameWindow(const XServer& display, const std::filesystem::path& dataDirectory);

  /// Clicks a canvas point, as an impatient player would, until the game has asked the server for `mark`.
  bool ClickUntil(const World& world, float x, float y, std::string_view mark);
  /// The pixels of the screen's rows from `top` down, in the server's own form.
  std::string Picture(int top) const;

  /// As the desktop does when it logs out, and gives the exit status; none when it had not ended after `seconds`.
  std::optional<int> Close(double seconds = 60);
  /// As the window's close button does, with the same answer.
  std::optional<int> CloseWindow(double seconds);
  /// Whether the game's window is on the screen.
  bool IsShown() const;

 private:
  GameWindow(const XServer& display, const std::filesystem::path& dataDirectory, std::vector<std::string> environment,
             const std::vector<std::string>& options);

  std::string display_;
  std::vector<std::string> environment_;
  ChildProcess game_;
};

}  // namespace olvex::test
