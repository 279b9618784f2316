#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/System/Difficulty.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// This season's limit-break challenge, and the gauge of the special song challenge, which shares its sheet.
class LimitBreakJudgeInfoManager {
 public:
  static constexpr std::string_view SHEET_NAME = "LimitBreakChallange";
  /// The gauge level that keeps the special song challenge closed.
  static constexpr int kCosmaraClosed = 99;

  struct LimitBreakChallengeInfo {
    int SongId = 0;
    olvex::Difficulty Difficulty = olvex::Difficulty::Normal;
    /// The best possible score is three times this.
    int NoteCount = 0;
  };

  Task<bool> ReadLimitBreakJudgeInfoAsync();

  std::vector<LimitBreakChallengeInfo> GetAllLimitBreakChallengeInfo() const { return cLimitBreakChallengeList; }
  const std::string& GetLimitBreakChallengeTitle() const { return seasonTitle; }
  const std::string& GetCosmaraGaugeLevelText() const { return cosmaraGaugeLevelText; }
  int GetCosmaraGaugeLevel() const { return cosmaraGaugeLevel; }
  const std::string& GetCosmaraGaugeInfoText() const { return cosmaraGaugeInfoText; }

  std::vector<LimitBreakChallengeInfo> cLimitBreakChallengeList;
  std::string seasonTitle;
  std::string cosmaraGaugeLevelText;
  int cosmaraGaugeLevel = kCosmaraClosed;
  std::string cosmaraGaugeInfoText;
};

}  // namespace olvex
