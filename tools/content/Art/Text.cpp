/*
 * Cuts text into views of the caller's characters without copying them, so the results last only
 * as long as that text.
 */
#include "Art/Text.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace olvex::content {

std::string_view Between(std::string_view text, std::string_view before, std::string_view after) {
  const auto start = text.find(before);
  // A missing `before` passes its `npos` on to `end`, so the one check below covers both markers.
  const auto end = start == std::string_view::npos ? start : text.find(after, start + before.size());
  if (end == std::string_view::npos) throw std::runtime_error(fmt::format("expected {}...{}", before, after));
  return text.substr(start + before.size(), end - start - before.size());
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const auto end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    // The last piece has no separator after it, hence the cap. "a,,b" gives "a" and "b".
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

}  // namespace olvex::content
