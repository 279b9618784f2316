#pragma once

#include "Account/User/PlayFabUserDataBase.h"

namespace olvex {

struct DebugModeDataSetting {
  static constexpr const char* kKey = "9900_DebugMode";

  /// Lists unreleased songs, and keeps the player off the leaderboards.
  bool IsDisplaySongInfo = false;

  static void Members(auto& self, auto visit) { visit("IsDisplaySongInfo", self.IsDisplaySongInfo); }
};

/// The record that only an operator can set, in the player's read-only data.
class DebugModeDataManager : public PlayFabUserDataBase {
 public:
  DebugModeDataSetting cDebugModeSetting;

 private:
  // The player can write any key of the ordinary table, so this record must never be read from there.
  using PlayFabUserDataBase::GetDataAsync;

  void UpdateData(const UserDataTable& table) override {
    ReadKey(table, DebugModeDataSetting::kKey, cDebugModeSetting);
  }
};

}  // namespace olvex
