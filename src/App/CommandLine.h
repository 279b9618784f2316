#pragma once

#include <functional>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Platform/Engine.h"

namespace olvex {

inline void AddGameOptions(CLI::App& command, Engine::Options& options) {
  options.window.title = "ZORVIK Olvex";
  command.add_option("--data-dir", options.dataDirectory, "Where settings and downloads are kept")->type_name("DIR");
  command.add_option("--config", options.configFile, "A TOML file that overrides the default settings")
      ->type_name("FILE");
  command.add_option("--server", options.serverUrl, "The server to use, instead of starting one")->type_name("URL");
  command.add_option("--rooms", options.roomsAddress, "The room service to use")->type_name("HOST:PORT");
}

/// Reads the command line and runs `body`. A bad option or an error is one line on standard error and a failing status.
inline int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& body) {
  try {
    command.parse(argc, argv);
    return body();
  } catch (const CLI::Success& help) {
    return command.exit(help);
  } catch (const std::exception& error) {
    std::cerr << command.get_name() << ": " << error.what() << '\n';
    return 2;
  }
}

}  // namespace olvex
