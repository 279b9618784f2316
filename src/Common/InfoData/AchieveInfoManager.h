#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Task/Task.h"

namespace olvex {

/// A title from the master sheet.
struct AchieveInfo {
  std::string achieveId;
  std::string achieveName;
  int achieveRank = 0;
  /// The rule that earns it.
  std::string unlockId;
  /// Non-zero lists the title before it is earned.
  int noUnlockVisible = 0;
};

/// One row of the title catalogue, whether generated or from the sheet.
struct AchieveData {
  int AchieveIndex = 0;
  std::string AchieveID;
  std::string AchieveStr;
  int AchieveRank = 0;
  std::string UnlockMethod;
  bool IsUnlock = false;
  bool IsVisible = false;
};

class AchieveInfoManager {
 public:
  static constexpr std::string_view SHEET_NAME = "AchieveInfoAll";

  Task<bool> ReadAchieveInfoAsync();

  std::vector<AchieveInfo> cAchieveInfoList;
};

}  // namespace olvex
