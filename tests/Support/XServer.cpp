/*
 * Builds the display name from the number Xvfb prints: 5 becomes :5.
 */
#include "Support/XServer.h"

namespace olvex::test {

XServer::XServer() : display_(":" + server_.ReadLine().value()) {}

std::vector<std::string> XServer::Environment() const {
  return {"DISPLAY=" + display_, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11"};
}

}  // namespace olvex::test
