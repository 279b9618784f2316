/*
 * Keeps the player's owned song packs as a stored list of ids under one data key, and leaves the
 * saving and the lookup to the list base class.
 */
#pragma once

#include <string>
#include <string_view>

#include "Account/User/PlayFabUserDataBase.h"

namespace olvex {

struct SongPackDataSetting {
  static constexpr const char* kKey = "0600_SongPackData";

  std::string SongPackID;

  std::string_view Id() const { return SongPackID; }
  // The quoted name is the one in the stored JSON, so changing it would leave the ids of existing
  // records unread.
  static void Members(auto& self, auto visit) { visit("SongPackID", self.SongPackID); }
};

/// The song packs that the player owns.
class SongPackManager : public PlayFabListData<SongPackDataSetting> {
 public:
  Task<bool> SaveSongPackData(std::string songPackId, int resendNumber) {
    return AddIfAbsent({std::move(songPackId)}, resendNumber);
  }
  bool ExistsSongPack(std::string_view songPackId) const { return Find(songPackId) != nullptr; }
};

}  // namespace olvex
