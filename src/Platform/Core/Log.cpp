/*
 * Passes lines to one spdlog logger, built on first use, after translating the level.
 */
#include "Platform/Core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace olvex::Log {
namespace {

spdlog::logger& Logger() {
  // A static local is initialised once even when threads race; spdlog refuses a second logger of
  // the same name.
  static const auto logger = [] {
    auto created = spdlog::stderr_color_mt("olvex");
    created->set_pattern("%T.%e %^%l%$ %v");
    spdlog::cfg::load_env_levels();
    return created;
  }();
  return *logger;
}

spdlog::level::level_enum Native(Level level) {
  // Keep this in the order of `Level`, whose value is the index.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<size_t>(level)];
}

}  // namespace

bool IsEnabled(Level level) { return Logger().should_log(Native(level)); }

void Write(Level level, std::string_view line) { Logger().log(Native(level), line); }

}  // namespace olvex::Log
