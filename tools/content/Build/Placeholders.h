#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace olvex::content {

/// What tables may ask about songs and charts, by placeholder: "level:12:Master" to "130".
using Facts = std::map<std::string, std::string, std::less<>>;

/// Replaces every `{word:id...}` by its fact and leaves other braces alone. Throws on an unknown one.
std::string FillPlaceholders(std::string_view text, const Facts& facts);

}  // namespace olvex::content
