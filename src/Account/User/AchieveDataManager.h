/*
 * Keeps the titles granted to the player as a list of ids, where being in the list is all that is
 * recorded.
 */
#pragma once

#include <string>
#include <string_view>

#include "Account/User/PlayFabUserDataBase.h"

namespace olvex {

struct AchieveDataSetting {
  static constexpr const char* kKey = "0500_AchievementData";

  std::string AchievementID;

  std::string_view Id() const { return AchievementID; }
  static void Members(auto& self, auto visit) { visit("AchievementID", self.AchievementID); }
};

/// The titles that the player has been granted.
class AchieveDataManager : public PlayFabListData<AchieveDataSetting> {
 public:
  Task<bool> SaveAchievementIdAsync(std::string achievementId, int resendNumber) {
    // A title already held returns true without a write, so granting it again adds no duplicate.
    return AddIfAbsent({std::move(achievementId)}, resendNumber);
  }
  bool ExistsAchieve(std::string_view achievementId) const { return Find(achievementId) != nullptr; }
};

}  // namespace olvex
