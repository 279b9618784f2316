#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Account/User/PlayFabUserDataBase.h"
#include "Common/System/Difficulty.h"
#include "Common/System/PlayModes.h"
#include "Common/System/Rank.h"

namespace olvex {

/// The best results on one chart or course. Score and medal may come from different plays.
struct SongPlayDataSetting {
  int SongID = 0;
  int Score = 0;
  olvex::Medal Medal = olvex::Medal::None;
  int PlayCount = 0;
  int EventPlayCount = 0;

  static void Members(auto& self, auto visit) {
    visit("SongID", self.SongID);
    visit("Score", self.Score);
    visit("Medal", self.Medal);
    visit("PlayCount", self.PlayCount);
    visit("EventPlayCount", self.EventPlayCount);
  }
};

/// The player's best results, under one data key for each play mode and difficulty.
class SongPlayDataManager : public PlayFabUserDataBase {
 public:
  static std::string GetPlayFabDataKey(SongPlayMode eSongPlayMode, Difficulty eDiff);

  /// For `UserController::SaveScore`, which also keeps the rating current.
  Task<bool> SaveSongPlayData(SongPlayMode eSongPlayMode, Difficulty eDiff, int songId, int score, Medal eMedal,
                              bool isEventMode, int resendNumber);

  /// All zero, the id too, for a chart never played.
  SongPlayDataSetting GetSongPlayData(SongPlayMode eSongPlayMode, Difficulty eDiff, int songId) const;
  /// Nothing for a chart never played, unless no chart of that mode and difficulty has been: then all zero.
  std::optional<SongPlayDataSetting> GetSongPlayData(int songId, SongPlayMode eSongPlayMode, Difficulty eDiff) const;
  const std::vector<SongPlayDataSetting>& GetSongPlayDataList(SongPlayMode eSongPlayMode, Difficulty eDiff) const;

  /// Over all difficulties, by `tScoreRankDefinition::GetScoreRank`.
  int GetRankCount(SongPlayMode eSongPlayMode, Rank eRank) const;
  /// Records with `eMedal` or better.
  int GetSoundStatusCount(SongPlayMode eSongPlayMode, Difficulty eDiff, Medal eMedal) const;
  /// Records of any difficulty with exactly `eMedal`.
  int GetSoundStatusCount(SongPlayMode eSongPlayMode, Medal eMedal) const;

 private:
  using List = std::vector<SongPlayDataSetting>;

  void UpdateData(const UserDataTable& table) override;
  Task<bool> Record(SongPlayMode eSongPlayMode, Difficulty eDiff, SongPlayDataSetting play, int resendNumber);
  int CountInMode(SongPlayMode eSongPlayMode, auto test) const;

  /// Empty for a key that has been neither loaded nor written.
  PerSongPlayMode<PerDifficulty<std::optional<List>>> table_;
};

}  // namespace olvex
