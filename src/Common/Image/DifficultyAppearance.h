/*
 * Picks the label and colour that a chart is shown with. The chart lab comes before everything
 * else, then the ravage flag, then the plain tables by difficulty.
 */
#pragma once

#include <string_view>

#include "Common/System/Difficulty.h"
#include "Common/System/Parse.h"
#include "Common/System/PlayModes.h"
#include "Platform/Draw/Color.h"

namespace olvex {

/// The label and colour of a chart: `auto [text, color] = DifficultyAppearance::GetAppearanceSetting(eDiff, special);`
struct DifficultyAppearance {
  // Runs in the same order as `DIFF_TEXT`, as both are indexed by the same difficulty.
  static constexpr PerDifficulty<Color> COLOR_DIFF{Color{0, 0.5f, 1}, Color{1, 0.5f, 0}, Color{0.5f, 0, 1}, kWhite};
  static constexpr PerDifficulty<std::string_view> DIFF_TEXT{"NORMAL", "HARD", "MASTER", "INSANITY"};
  static constexpr Color COLOR_DIFF_CHARTLAB{1, 0, 0};
  static constexpr std::string_view DIFF_TEXT_CHARTLAB = "CHART LAB";
  static constexpr Color COLOR_DIFF_RAVAGE{1, 0, 0};
  static constexpr std::string_view DIFF_TEXT_RAVAGE = "RAVAGE";

  // Views a string constant, so it may be kept without copying.
  std::string_view diffText;
  Color diffColor;

  /// `diffId` is the chart's flag words.
  static constexpr DifficultyAppearance GetAppearanceSetting(Difficulty eDiff, std::string_view diffId = {}) {
    // The flag counts only together with `Insanity`: a `Master` chart with "Rav" still reads
    // "MASTER".
    if (eDiff == Difficulty::Insanity && Contains(diffId, "Rav")) return {DIFF_TEXT_RAVAGE, COLOR_DIFF_RAVAGE};
    return {DIFF_TEXT[eDiff], COLOR_DIFF[eDiff]};
  }
  static constexpr DifficultyAppearance GetAppearanceSetting(SongPlayMode eSongPlayMode, Difficulty eDiff,
                                                             std::string_view diffId) {
    // Decided first, so a chart-lab chart ignores its difficulty and flags.
    if (eSongPlayMode == SongPlayMode::ChartLab) return {DIFF_TEXT_CHARTLAB, COLOR_DIFF_CHARTLAB};
    return GetAppearanceSetting(eDiff, diffId);
  }
};

}  // namespace olvex
