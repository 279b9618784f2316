#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace olvex {

/// The last day of an event or a course folder, from its month and day as four digits. Empty for one without an end.
inline std::string TimeLimitText(std::string_view timeLimit) {
  if (timeLimit.empty()) return {};
  // A sheet may drop the month's leading zero.
  const std::string date = fmt::format("{:0>4}", timeLimit);
  return fmt::format("～{}/{}", date.substr(0, 2), date.substr(2, 2));
}

}  // namespace olvex
