#pragma once

#include <limits>
#include <string>

#include "Account/User/PlayFabUserDataBase.h"

namespace olvex {

/// The player's boxes, EX charge and what the profile shows. A text is empty until first chosen.
struct PlayerDataSetting {
  static constexpr const char* kKey = "0000_PlayerData";

  int BlueBoxFree = 0;
  int BlueBoxPurchased = 0;
  int YellowBoxFree = 0;
  int YellowBoxPurchased = 0;
  int ExCount = 0;
  std::string AchievementID;
  std::string IconID;
  /// "0" for no emblem, else the DAN grade.
  std::string DanIconID;
  bool IsDebugMode = false;

  int GetBlueBox() const { return AddWithin(BlueBoxFree, BlueBoxPurchased); }

  static void Members(auto& self, auto visit) {
    visit("BlueBoxFree", self.BlueBoxFree);
    visit("BlueBoxPurchased", self.BlueBoxPurchased);
    visit("YellowBoxFree", self.YellowBoxFree);
    visit("YellowBoxPurchased", self.YellowBoxPurchased);
    visit("ExCount", self.ExCount);
    visit("AchievementID", self.AchievementID);
    visit("IconID", self.IconID);
    visit("DanIconID", self.DanIconID);
    visit("IsDebugMode", self.IsDebugMode);
  }
};

/// Changes the player record. Each operation is true when it was stored or had nothing to store.
class PlayerDataManager : public PlayFabUserDataBase {
 public:
  static constexpr int MIN_EXCOUNT = 0;
  static constexpr int MAX_EXCOUNT = 10;
  static constexpr int MIN_BOX_COUNT = 0;
  static constexpr int MAX_BOX_COUNT = std::numeric_limits<int>::max();

  Task<bool> ChangeAchieveIdAsync(std::string achieveId, int resendNumber);
  Task<bool> ChangeIconIdAsync(std::string iconId, int resendNumber);
  Task<bool> ChangeDanIconIdAsync(std::string danIconId, int resendNumber);

  // Amounts are signed.
  Task<bool> UpdateBlueBoxFreeAsync(int amount, int resendNumber);
  Task<bool> UpdateBlueBoxPurchasedAsync(int amount, int costYellowBox, int resendNumber);
  Task<bool> UpdateYellowBoxAsync(int amount, int resendNumber);
  Task<bool> UpdateExCountAsync(int amount, int resendNumber);

  // These spend blue boxes, free ones first, whatever the amount's sign, and refuse when there are too few.
  Task<bool> DecrementBlueBoxAsync(int amount, int resendNumber);
  Task<bool> BoostMaxExCount(int decrementBlueBox, int resendNumber);

  /// Adds `cost`, a negated price, to the yellow boxes and then awaits `deliver`. If that fails the boxes go back.
  Task<bool> Purchase(int cost, Task<bool> deliver, int resendNumber);

  bool IsMaxExCount() const { return cPlayerData.ExCount >= MAX_EXCOUNT; }

  PlayerDataSetting cPlayerData;

 private:
  void UpdateData(const UserDataTable& table) override { ReadKey(table, PlayerDataSetting::kKey, cPlayerData); }
  Task<bool> Change(int resendNumber, auto edit) {
    return ChangeKey(PlayerDataSetting::kKey, cPlayerData, resendNumber, std::move(edit));
  }
  Task<bool> ChangeText(std::string PlayerDataSetting::*field, std::string text, int resendNumber);
  Task<bool> AddBoxes(int PlayerDataSetting::*field, int amount, int resendNumber);
  Task<bool> PayAndDeliver(int cost, Task<bool> deliver, int resendNumber);
};

}  // namespace olvex
