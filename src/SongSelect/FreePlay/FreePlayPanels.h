#pragma once

#include <array>

#include "Platform/Controls/TextField.h"
#include "Result/ExCounter/tExCounter.h"

namespace olvex {

/// What the free-play song select has beyond its lists.
struct FreePlayPanels {
  /// Only level folders offer their statistics.
  Object& folderInfo;
  /// The charts at S or better, AAA, AA and A, then those with All Just, Full Combo, ExHard and Hard.
  std::array<Text*, 8> folderCounts;
  Text& folderInfoArc;
  Object& searchObj;
  TextField& searchInput;
  tExCounter& exCounter;
  Object& rankingCg;
  Object& startCg;

  Text& blueBox;
  Text& boostTxt;
  Object& boostImage;
  Text& gaugeTxt;
  Object& hardIcon;
  Object& exhardIcon;
  Object& gaugeCg;
  Object& judgeAdCg;
  Object& mirrorCg;
  Object& autoCg;
};

}  // namespace olvex
