#pragma once

#include <string>

#include "Account/PlayFab/PlayFabUserAccount.h"
#include "Account/User/AchieveDataManager.h"
#include "Account/User/BossDataManager.h"
#include "Account/User/DebugModeDataManager.h"
#include "Account/User/EightSaveDataManager.h"
#include "Account/User/IconDataManager.h"
#include "Account/User/MissionDataManager.h"
#include "Account/User/PlayerDataManager.h"
#include "Account/User/RateManager.h"
#include "Account/User/SongPackManager.h"
#include "Account/User/SongPlayCheck.h"
#include "Account/User/SongPlayDataManager.h"
#include "Account/User/SongUnlockDataManager.h"
#include "Common/InfoData/PlayerRecords.h"

namespace olvex {

/// A player's account and records; a guest's until `Login` succeeds. A copy is a snapshot that shares nothing.
class UserController final : public PlayerRecords {
 public:
  UserController() = default;
  UserController(const UserController& other) : UserController() { *this = other; }
  UserController& operator=(const UserController&) = default;

  /// On success the records are empty, and refuse every write, until `GetUserData` has loaded them.
  Task<bool> Login(std::string mailAddress, std::string password, int resendNumber);
  /// Throws when a stored value is not of its family's shape.
  Task<bool> GetUserData(int resendNumber);
  Task<bool> ChangeUserName(std::string userName, int resendNumber);

  /// True for a guest, who saves nothing.
  Task<bool> SaveScore(int songId, int score, Difficulty eDiff, SongPlayMode eSongPlayMode, Medal eMedal,
                       bool isEventSong, int resendNumber);
  /// `cost` is the price in yellow boxes, negated. They are given back if the pack cannot be delivered.
  Task<bool> PurchasedSongPack(std::string songPackId, int cost, int resendNumber);

  bool isLogin() const { return cPlayFabUserAccount.isLogin; }
  const std::string& userName() const { return cPlayFabUserAccount.displayName; }

  bool IsDisplaySongInfo() const override { return cDebugModeMgr.cDebugModeSetting.IsDisplaySongInfo; }
  bool ExistsUnlockSong(int songId, Difficulty eDiff) const override {
    return cSongUnlockMgr.ExistsUnlockSong(songId, eDiff);
  }
  Medal CourseMedal(int medleyId) const override;

  PlayFabUserAccount cPlayFabUserAccount;
  /// Set once the records have loaded.
  std::string playfabId;

  PlayerDataManager cPlayerDataMgr;
  SongPlayDataManager cSongPlayDataMgr;
  SongPackManager cSongPackDataMgr;
  SongUnlockDataManager cSongUnlockMgr;
  AchieveDataManager cAchieveDataMgr;
  BossDataManager cBossDataMgr;
  MissionDataManager cMissionDataMgr;
  DebugModeDataManager cDebugModeMgr;
  SongPlayCheck cSongPlayCheck{cSongUnlockMgr};
  IconDataManager cIconDataMgr{cPlayerDataMgr, cSongPlayDataMgr};
  RateManager cRateMgr{cSongPlayDataMgr};
  EightSaveDataManager cEightSaveDataMgr;

 private:
  /// The families of the ordinary table, in the order in which they load.
  std::array<PlayFabUserDataBase*, 9> Families();
  Task<bool> LogIn(std::string mailAddress, std::string password, int resendNumber);
  Task<bool> Load(int resendNumber);
  Task<bool> RateAfter(Task<bool> save);
  Task<bool> DeliverPack(std::string songPackId, int resendNumber);
};

}  // namespace olvex
