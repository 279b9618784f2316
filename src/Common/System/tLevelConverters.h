#pragma once

#include <string>

namespace olvex {

/// Levels are stored times ten, so that 135 is 13+. These two are no levels.
inline constexpr int kUnknownLevel = 8888;
inline constexpr int kNoChartLevel = 9999;

/// The lowest level that is split into a plain and a plus half.
inline constexpr int kFirstSplitLevel = 130;

namespace tLevelConverters {

/// Rich text: the plus is raised by tags.
inline std::string LevelText(int level) {
  if (level == kUnknownLevel) return "?";
  if (level == kNoChartLevel) return "--";
  std::string digits = std::to_string(level / 10);
  if (level < kFirstSplitLevel || level % 10 < 5) return digits;
  return "<pos=10%>" + digits + "<sup><pos=90%><voffset=0.4em>+";
}

constexpr float LevelFloat(int level) { return static_cast<float>(level) / 10; }

}  // namespace tLevelConverters

}  // namespace olvex
