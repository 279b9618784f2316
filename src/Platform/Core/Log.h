/*
 * Formats a line with fmt only when its level is enabled, then hands it to Write. The helpers
 * named after levels all go through At.
 */
#pragma once

#include <string_view>

#include <fmt/format.h>

/// The debug log, written to standard error. The environment variable `SPDLOG_LEVEL` sets how much is shown.
namespace olvex::Log {

// The order matters: Native uses the value as an index into its table of spdlog levels.
enum class Level { Debug, Info, Warning, Error };

bool IsEnabled(Level level);
void Write(Level level, std::string_view line);

template <class... Args>
void At(Level level, fmt::format_string<Args...> format, Args&&... args) {
  // A muted line costs no formatting, but its arguments have been evaluated by then.
  if (IsEnabled(level)) Write(level, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  At(Level::Debug, format, std::forward<Args>(args)...);
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  At(Level::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  At(Level::Warning, format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  At(Level::Error, format, std::forward<Args>(args)...);
}

}  // namespace olvex::Log
