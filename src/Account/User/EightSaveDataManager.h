/*
 * Records which anomalies were found as a list of int ids, with nothing stored beside the id.
 */
#pragma once

#include "Account/User/PlayFabUserDataBase.h"

namespace olvex {

struct EightSaveDataSetting {
  static constexpr const char* kKey = "8000_IhenData";

  int IhenID = 0;

  int Id() const { return IhenID; }
  static void Members(auto& self, auto visit) { visit("IhenID", self.IhenID); }
};

/// The anomalies that the player has found.
class EightSaveDataManager : public PlayFabListData<EightSaveDataSetting> {
 public:
  // An id already held returns true and sends nothing.
  Task<bool> SaveEightIhenData(int ihenId, int resendNumber) { return AddIfAbsent({ihenId}, resendNumber); }
  bool ExistsIhen(int ihenId) const { return Find(ihenId) != nullptr; }
};

}  // namespace olvex
