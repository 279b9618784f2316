/*
 * Keeps one progress number for each mission, with the latest saved value replacing the one
 * before.
 */
#pragma once

#include <string>
#include <string_view>

#include "Account/User/PlayFabUserDataBase.h"

namespace olvex {

struct MissionDataSetting {
  static constexpr const char* kKey = "0300_MissionData";

  std::string MissionID;
  int Progress = 0;

  std::string_view Id() const { return MissionID; }
  static void Members(auto& self, auto visit) {
    visit("MissionID", self.MissionID);
    visit("Progress", self.Progress);
  }
};

/// How far each EX-track mission has come.
class MissionDataManager : public PlayFabListData<MissionDataSetting> {
 public:
  /// Sets the progress; it does not add to it.
  Task<bool> SaveMissionData(std::string missionId, int progress, int resendNumber) {
    return Change(resendNumber, [missionId = std::move(missionId), progress](List& missions) {
      // A mission seen for the first time is appended with progress 0 and then set. The old value
      // is not compared, so saving 5 and then 3 leaves 3.
      FindOrAppend(missions, {missionId}).Progress = progress;
      return Edit::Write;
    });
  }

  MissionDataSetting GetMissionData(std::string_view missionId) const {
    const MissionDataSetting* mission = Find(missionId);
    // A mission without a record gives an empty id and progress 0. The result is a copy, which
    // later saves do not change.
    return mission ? *mission : MissionDataSetting{};
  }
};

}  // namespace olvex
