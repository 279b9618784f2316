#pragma once

#include <string_view>
#include <vector>

namespace olvex::content {

/// What stands between the first `before` and the next `after`. Throws when either is missing.
std::string_view Between(std::string_view text, std::string_view before, std::string_view after);

/// The pieces between the separators that are not empty.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace olvex::content
