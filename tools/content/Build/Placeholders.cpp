/*
 * Copies a text from front to back, putting facts in place of placeholders. Inserted facts go
 * straight to the result and are not searched for further placeholders.
 */
#include "Build/Placeholders.h"

#include <stdexcept>

#include <fmt/format.h>

namespace olvex::content {
namespace {

// Wants lower-case letters, a colon and at once a digit: "level:12:Master" passes, "a:b1" does
// not.
bool IsPlaceholder(std::string_view inside) {
  const auto colon = inside.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  return colon > 0 && colon != std::string_view::npos && inside[colon] == ':' &&
         inside.find_first_of("0123456789") == colon + 1;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const Facts& facts) {
  std::string filled;
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    filled += text.substr(0, open);
    text.remove_prefix(open + 1);
    const auto close = text.find('}');
    const auto inside = text.substr(0, close);
    if (close == std::string_view::npos || !IsPlaceholder(inside)) {
      // Consumes the brace alone, so that in "{ {name:12}" the inner placeholder is still found.
      filled += '{';
      continue;
    }
    const auto fact = facts.find(inside);
    if (fact == facts.end()) throw std::runtime_error(fmt::format("nothing is known of {{{}}}", inside));
    filled += fact->second;
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace olvex::content
