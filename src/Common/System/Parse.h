#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace olvex {

// Each reads the whole text, whatever the device's locale. White space may surround the value.
std::optional<int> ParseInt(std::string_view text);
/// Only finite numbers.
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

constexpr bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace olvex
