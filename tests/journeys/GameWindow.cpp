/*
 * Starts the game's own program on a test X server and handles it only from outside, as a desktop
 * would: xdotool clicks and finds windows, xwd reads the screen, and signals or window messages
 * end the game. The helper programs run in the same environment_ as the game, so they reach the
 * same display. What the game has done is seen through the requests the proxy counted, the pixels
 * and the exit status.
 */
#include "journeys/GameWindow.h"

#include <csignal>

#include <X11/Xlib.h>

#include "Platform/Core/Handle.h"

namespace olvex::test {
namespace {

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Reads a big-endian 32-bit number, where `index` counts fields and not bytes: index 12 is bytes
// 48 to 51. The cast keeps bytes above 127 from turning negative, and at() throws when the dump is
// too short.
std::uint32_t Field(const std::string& header, int index) {
  std::uint32_t value = 0;
  for (int byte = 0; byte < 4; ++byte) value = value << 8 | static_cast<std::uint8_t>(header.at(index * 4 + byte));
  return value;
}

}  // namespace

GameWindow::GameWindow(const World& world, const XServer& display, const std::filesystem::path& dataDirectory,
                       std::vector<std::string> environment)
    : GameWindow(display, dataDirectory, std::move(environment), {"--server", world.proxy.Url()}) {}

GameWindow::GameWindow(const XServer& display, const std::filesystem::path& dataDirectory)
    : GameWindow(display, dataDirectory, {}, {}) {}

// Members are built in the order of their declaration, so environment_ must stay ahead of game_,
// which starts with it. The caller's entries come after the defaults.
GameWindow::GameWindow(const XServer& display, const std::filesystem::path& dataDirectory,
                       std::vector<std::string> environment, const std::vector<std::string>& options)
    : display_(display.Display()),
      environment_(Joined(Joined(display.Environment(), {"ALSOFT_DRIVERS=null", "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                                         "XDG_STATE_HOME=" + (dataDirectory / "state").string()}),
                          environment)),
      game_(Joined({BuildFolder() / "bin/olvex", "--data-dir", dataDirectory}, options), environment_) {}

bool GameWindow::ClickUntil(const World& world, float x, float y, std::string_view mark) {
  // Canvas points are one and a half times as large as screen pixels, so 1920 becomes 1280.
  // Fractions are cut off: 100 becomes 66.
  const auto pixel = [](float canvas) { return std::to_string(static_cast<int>(canvas * 2 / 3)); };
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  // A `mark` that was already asked for before the call gives true without a click.
  while (world.proxy.Count(mark) == 0 && std::chrono::steady_clock::now() < limit) {
    ChildProcess({"xdotool", "mousemove", pixel(x), pixel(y), "click", "1", "sleep", "0.3"}, environment_).Wait();
  }
  return world.proxy.Count(mark) > 0;
}

std::string GameWindow::Picture(int top) const {
  ChildProcess shot({"xwd", "-root", "-silent"}, environment_);
  const std::string picture = shot.ReadAll();
  // After the header and the colour map come the rows, top to bottom.
  enum Fields { kHeaderSize = 0, kBytesPerLine = 12, kColours = 19 };
  constexpr size_t kColourSize = 12;
  // A header of 100 bytes and 256 colours would put the first row at 100 + 256 * 12 = 3172.
  const size_t rows = Field(picture, kHeaderSize) + Field(picture, kColours) * kColourSize;
  return picture.substr(rows + static_cast<size_t>(top) * Field(picture, kBytesPerLine));
}

bool GameWindow::IsShown() const {
  return ChildProcess({"xdotool", "search", "--onlyvisible", "--classname", "olvex"}, environment_).Wait() == 0;
}

std::optional<int> GameWindow::Close(double seconds) { return game_.Stop(SIGTERM, seconds); }

std::optional<int> GameWindow::CloseWindow(double seconds) {
  ChildProcess search({"xdotool", "search", "--classname", "olvex"}, environment_);
  const Handle<Display, XCloseDisplay> display(XOpenDisplay(display_.c_str()));
  // The search is not limited to visible windows and may print several ids, one a line. Each gets
  // the message that asks it to close.
  while (const auto window = search.ReadLine()) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(*window);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
  }
  // Events wait in Xlib's own buffer, so without this the game might not hear of the request while
  // the test waits for its end.
  XFlush(display.get());
  return game_.Wait(seconds);
}

}  // namespace olvex::test
