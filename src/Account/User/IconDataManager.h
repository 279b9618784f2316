#pragma once

#include <string>
#include <string_view>

#include "Account/User/PlayerDataManager.h"
#include "Account/User/SongPlayDataManager.h"

namespace olvex {

struct IconDataSetting {
  static constexpr const char* kKey = "0700_IconData";

  std::string IconId;

  std::string_view Id() const { return IconId; }
  static void Members(auto& self, auto visit) { visit("IconId", self.IconId); }
};

/// The special icons that the player owns, and the rule for which icons may be worn.
class IconDataManager : public PlayFabListData<IconDataSetting> {
 public:
  IconDataManager(PlayerDataManager& player, const SongPlayDataManager& scores) : player_(player), scores_(scores) {}

  Task<bool> SaveIconIdAsync(std::string iconId, int resendNumber) {
    return AddIfAbsent({std::move(iconId)}, resendNumber);
  }
  /// `cost` is the price in yellow boxes, negated. An icon owned already costs nothing.
  Task<bool> PurchasedIconIdAsync(std::string iconId, int cost, int resendNumber);
  bool IsUnlockIcon(std::string_view iconId) const;

 private:
  Task<bool> Deliver(std::string iconId, int resendNumber);
  bool HasPlayedUpToMaster(std::string_view songName) const;
  bool HasCleared(std::string_view courseName) const;

  Sibling<PlayerDataManager> player_;
  Sibling<const SongPlayDataManager> scores_;
};

}  // namespace olvex
