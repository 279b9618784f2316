/*
 * Keeps a running damage total for each boss, added up inside a queued edit and read back from the
 * last confirmed records.
 */
#pragma once

#include <string>
#include <string_view>

#include "Account/User/PlayFabUserDataBase.h"

namespace olvex {

struct BossDataSetting {
  static constexpr const char* kKey = "0100_BossData";

  std::string BossID;
  int TotalDamage = 0;

  std::string_view Id() const { return BossID; }
  static void Members(auto& self, auto visit) {
    visit("BossID", self.BossID);
    visit("TotalDamage", self.TotalDamage);
  }
};

/// The damage dealt to each boss.
class BossDataManager : public PlayFabListData<BossDataSetting> {
 public:
  Task<bool> SaveTotalDamageAsync(std::string bossId, int damageAmount, int resendNumber) {
    return Change(resendNumber, [bossId = std::move(bossId), damageAmount](List& bosses) {
      // Adds to the copy taken when this edit's turn comes, not to a total read earlier. With 100
      // stored, saves of 30 and 20 asked for together end at 150.
      int& total = FindOrAppend(bosses, {bossId}).TotalDamage;
      total = AddWithin(total, damageAmount);
      return Edit::Write;
    });
  }

  int GetBossTotalDamage(std::string_view bossId) const {
    const BossDataSetting* boss = Find(bossId);
    return boss ? boss->TotalDamage : 0;
  }
};

}  // namespace olvex
