/*
 * Keeps the player's best results in memory, one list for each play mode and difficulty, in step
 * with the cloud table. Loading fills the lists whose keys the table holds. Saving goes through
 * the cloud queue, merges the play into a copy of the list, writes the whole list and replaces the
 * one in memory only when the write succeeds. Lookups and counts read memory alone, so they show a
 * play only after its save has succeeded.
 */
#include "Account/User/SongPlayDataManager.h"

#include "Common/Image/RankManager.h"

namespace olvex {

std::string SongPlayDataManager::GetPlayFabDataKey(SongPlayMode eSongPlayMode, Difficulty eDiff) {
  // Mode 1 with difficulty 2 gives a key that starts with 0212_SongScore. The digits are the enum
  // values, so renumbering either enum would lead to other keys.
  return fmt::format("02{}{}_SongScore_{}_{}", static_cast<int>(eSongPlayMode), static_cast<int>(eDiff),
                     Name(eSongPlayMode), Name(eDiff));
}

void SongPlayDataManager::UpdateData(const UserDataTable& table) {
  for (const SongPlayMode mode : kSongPlayModes) {
    for (const Difficulty eDiff : kDifficulties) {
      const std::string key = GetPlayFabDataKey(mode, eDiff);
      // A key missing from the table leaves its list as it was rather than emptying it.
      if (!table.contains(key)) continue;
      List records;
      ReadKey(table, key, records);
      table_[mode][eDiff] = std::move(records);
    }
  }
}

Task<bool> SongPlayDataManager::SaveSongPlayData(SongPlayMode eSongPlayMode, Difficulty eDiff, int songId, int score,
                                                 Medal eMedal, bool isEventMode, int resendNumber) {
  const SongPlayDataSetting play{songId, score, eMedal, isEventMode ? 0 : 1, isEventMode ? 1 : 0};
  return CloudQueue::Run(Record(eSongPlayMode, eDiff, play, resendNumber));
}

Task<bool> SongPlayDataManager::Record(SongPlayMode eSongPlayMode, Difficulty eDiff, SongPlayDataSetting play,
                                       int resendNumber) {
  List records = GetSongPlayDataList(eSongPlayMode, eDiff);
  if (SongPlayDataSetting* best = FindBy(records, &SongPlayDataSetting::SongID, play.SongID)) {
    // Each field keeps its own maximum, which relies on better medals having higher enum values. A
    // stored 900 and a new 950 with a lower medal give 950 with the old medal.
    best->Score = std::max(best->Score, play.Score);
    best->Medal = std::max(best->Medal, play.Medal);
    best->PlayCount = AddWithin(best->PlayCount, play.PlayCount);
    best->EventPlayCount = AddWithin(best->EventPlayCount, play.EventPlayCount);
  } else {
    records.push_back(play);
  }
  if (!co_await WritePlayFabUserData(GetPlayFabDataKey(eSongPlayMode, eDiff), records, resendNumber)) co_return false;
  table_[eSongPlayMode][eDiff] = std::move(records);
  co_return true;
}

SongPlayDataSetting SongPlayDataManager::GetSongPlayData(SongPlayMode eSongPlayMode, Difficulty eDiff,
                                                         int songId) const {
  return GetSongPlayData(songId, eSongPlayMode, eDiff).value_or(SongPlayDataSetting{});
}

std::optional<SongPlayDataSetting> SongPlayDataManager::GetSongPlayData(int songId, SongPlayMode eSongPlayMode,
                                                                        Difficulty eDiff) const {
  const auto& records = table_[eSongPlayMode][eDiff];
  if (!records) return SongPlayDataSetting{};
  const SongPlayDataSetting* record = FindBy(*records, &SongPlayDataSetting::SongID, songId);
  return record ? std::optional(*record) : std::nullopt;
}

// The reference leads into the table, so elements taken from it must not be kept across the next
// load or save of the same mode and difficulty.
const std::vector<SongPlayDataSetting>& SongPlayDataManager::GetSongPlayDataList(SongPlayMode eSongPlayMode,
                                                                                 Difficulty eDiff) const {
  static const List kNone;
  const auto& records = table_[eSongPlayMode][eDiff];
  return records ? *records : kNone;
}

int SongPlayDataManager::CountInMode(SongPlayMode eSongPlayMode, auto test) const {
  std::ptrdiff_t count = 0;
  for (const Difficulty eDiff : kDifficulties)
    count += std::ranges::count_if(GetSongPlayDataList(eSongPlayMode, eDiff), test);
  return static_cast<int>(count);
}

int SongPlayDataManager::GetRankCount(SongPlayMode eSongPlayMode, Rank eRank) const {
  return CountInMode(eSongPlayMode, [=](const SongPlayDataSetting& record) {
    // The rank is worked out from the score on each call, since a record does not store one.
    return tScoreRankDefinition::GetScoreRank(record.Score) == eRank;
  });
}

int SongPlayDataManager::GetSoundStatusCount(SongPlayMode eSongPlayMode, Difficulty eDiff, Medal eMedal) const {
  const auto reaches = [=](const SongPlayDataSetting& record) { return record.Medal >= eMedal; };
  return static_cast<int>(std::ranges::count_if(GetSongPlayDataList(eSongPlayMode, eDiff), reaches));
}

int SongPlayDataManager::GetSoundStatusCount(SongPlayMode eSongPlayMode, Medal eMedal) const {
  return CountInMode(eSongPlayMode, [=](const SongPlayDataSetting& record) { return record.Medal == eMedal; });
}

}  // namespace olvex
