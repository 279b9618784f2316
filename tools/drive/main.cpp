/*
 * Runs the game as a program that is steered through standard input. main turns the options into
 * engine settings, and Serve then takes one line at a time from NextLine, executes it and prints
 * its answer before it reads the next. The exit code tells whether every command succeeded.
 */
#include <poll.h>
#include <unistd.h>

#include "App/CommandLine.h"
#include "drive/Command.h"

namespace olvex::drive {
namespace {

/// The next line of standard input. In real time the game goes on while there is none.
std::optional<std::string> NextLine(Driver& driver) {
  // One read may bring several lines or half of one, so what is left over is kept for the next
  // call.
  static std::string pending;
  for (bool ended = false;;) {
    const size_t end = pending.find('\n');
    if (end != std::string::npos || (ended && !pending.empty())) {
      std::string line = pending.substr(0, end);
      // The one more is for the newline. A last line without one asks for more than there is,
      // which erase cuts to the end.
      pending.erase(0, line.size() + 1);
      return line;
    }
    if (ended) return std::nullopt;

    // Poll returns 0 at once while there is no input, and each such turn runs a frame. In virtual
    // time the loop is skipped and the read below blocks, so the game stands still between
    // commands.
    for (pollfd input{STDIN_FILENO, POLLIN}; driver.IsRealTime() && poll(&input, 1, 0) == 0;) driver.Frame();
    std::array<char, 4096> bytes;
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    // An interrupted read is neither data nor the end, so the loop simply tries again.
    ended = count == 0 || (count < 0 && errno != EINTR);
    if (count > 0) pending.append(bytes.data(), count);
  }
}

int Serve(const Engine::Options& options) {
  Driver driver(options);
  bool allOk = true;
  while (const auto line = NextLine(driver)) {
    if (Arguments(*line).IsEmpty()) continue;
    nlohmann::json answer = Execute(driver, *line);
    const bool ok = answer["ok"];
    allOk &= ok;
    // "ok" leads the line.
    answer.erase("ok");
    // Text that is not valid UTF-8 gets replacement characters here; by default dump would throw.
    const std::string fields = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The opening brace of the dump is cut off and written anew before "ok": {"scene":"Menu"}
    // becomes {"ok":true,"scene":"Menu"}. An empty answer leaves just the closing brace, hence no
    // comma.
    std::cout << fmt::format("{{\"ok\":{}{}{}", ok, answer.empty() ? "" : ",", fields.substr(1)) << std::endl;
  }
  return allOk ? 0 : 1;
}

}  // namespace
}  // namespace olvex::drive

int main(int argc, char** argv) {
  using namespace olvex;
  CLI::App command(
      "The whole game without a window: one command a line on standard input, one JSON line for each. See "
      "docs/driver.md.",
      "olvex-drive");
  Engine::Options options;
  AddGameOptions(command, options);
  std::uint64_t seed = 1;
  bool realTime = false;
  std::pair<int, int> size{options.window.size.x, options.window.size.y};
  command.add_option("--seed", seed, "The seed of the game's random numbers");
  command.add_flag("--realtime", realTime, "Run by the wall clock, between commands too");
  command.add_option("--size", size, "The size of screenshots")
      ->delimiter('x')
      ->type_name("WxH")
      ->check(CLI::Range(180, 4096));
  return RunCommand(command, argc, argv, [&] {
    options.mode = realTime ? Engine::Mode::HeadlessRealTime : Engine::Mode::HeadlessVirtualTime;
    options.seed = seed;
    options.window.size = {size.first, size.second};
    return drive::Serve(options);
  });
}
