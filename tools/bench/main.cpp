/*
 * Turns the command line into one call of a measuring function and prints its report. The map of
 * runs both checks the argument and finds the function. A standard exception that escapes Main
 * becomes one line on the error stream and exit code 1.
 */
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "PlayRun/PlayRun.h"
#include "Report.h"
#include "ScreensRun/ScreensRun.h"
#include "ServerRun/ServerRun.h"

namespace olvex::bench {
namespace {

int Main(int argc, char** argv) {
  const std::map<std::string, Report (*)()> runs = {
      {"play", MeasurePlay},
      {"screens", MeasureScreens},
      {"server", MeasureServer},
  };

  CLI::App app("Measures ZORVIK Olvex against its budgets", "olvex-bench");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return "olvex-bench: " + std::string(error.what()) + '\n'; });
  std::string run;
  bool json = false;
  app.add_option("run", run, "What to measure")->required()->check(CLI::IsMember(runs));
  app.add_flag("--json", json, "Print one JSON object instead of a table");
  // Returns from Main on a help request or a bad argument, so the lookup below sees only names
  // that are in the map.
  CLI11_PARSE(app, argc, argv);

  const Report report = runs.at(run)();
  std::cout << (json ? AsJson(report) : AsTable(report));
  return 0;
}

}  // namespace
}  // namespace olvex::bench

int main(int argc, char** argv) {
  try {
    return olvex::bench::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "olvex-bench: " << error.what() << '\n';
    return 1;
  }
}
