#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace olvex {

/// A player's place in a live ranking, as it is shown.
struct Standing {
  std::string_view rank;
  /// The leader's lead with its plus sign; for the others, how far they are behind the player just ahead.
  std::string distance;

  static constexpr std::string_view RankText(std::size_t position) {
    constexpr std::array<std::string_view, 4> kTexts{"1st", "2nd", "3rd", "4th"};
    return position < kTexts.size() ? kTexts[position] : "error";
  }

  /// `scores` are at least two, the highest first.
  static Standing Of(std::span<const int> scores, std::size_t position) {
    if (position == 0) return {RankText(0), "+" + std::to_string(scores[0] - scores[1])};
    return {RankText(position), std::to_string(scores[position] - scores[position - 1])};
  }
};

}  // namespace olvex
