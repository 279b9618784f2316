/*
 * Rebuilds one flat catalogue of titles from the player's stored medals and saved titles, and
 * answers lookups against it. GetAcheveList joins a fixed row, a row per difficulty, a row per
 * reported song and the rows of the title list, then numbers them and collects those on show. The
 * lookups and ResultUnlockCheck read the same static vector, so they see what the last rebuild
 * left there.
 */
#include "Account/Achieve/tAchieveList.h"

#include <cctype>

#include <fmt/format.h>

#include "Account/Achieve/UnlockCode.h"
#include "Account/User/MyUserData.h"
#include "Account/User/ReportedSongs.h"
#include "Common/InfoData/ChartLabManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/System/Find.h"

namespace olvex {
namespace {

Medal StoredMedal(SongPlayMode mode, Difficulty eDiff, int id) {
  return MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(mode, eDiff, id).Medal;
}

Medal SongMedal(std::string_view songName, Difficulty eDiff) {
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(songName);
  return song ? StoredMedal(SongPlayMode::Regular, eDiff, song->songId) : Medal::None;
}

/// One more than the hardest difficulty with a full combo; 0 without any.
int SongAchieveRankCheck(std::string_view songName) {
  // A later hit overwrites an earlier one, so the result is the hardest only while kDifficulties
  // runs from easy to hard. A full combo on the difficulty with value 2 alone gives 3.
  int rank = 0;
  for (const Difficulty eDiff : kDifficulties) {
    if (SongMedal(songName, eDiff) >= Medal::FullCombo) rank = static_cast<int>(eDiff) + 1;
  }
  return rank;
}

// The last three characters choose where the subject is looked up. "aj_Afterglow_Mas" has 16, so
// the subject is the 9 from position 3, "Afterglow", and "Mas" picks the difficulty. Charts and
// medleys keep their medals under Master. A subject or suffix that isn't found gives Medal::None,
// which leaves the title locked.
Medal MedalOfSubject(UnlockCode code, const ChartLabManager& cChartLabInfoMgr) {
  if (code.Suffix() == "Clb") {
    const ChartLabInfo* chart = FindBy(cChartLabInfoMgr.cChartLabInfoList, &ChartLabInfo::displayName, code.Subject());
    return chart ? StoredMedal(SongPlayMode::ChartLab, Difficulty::Master, chart->chartLabId) : Medal::None;
  }
  if (code.Suffix() == "Med") {
    const int medleyId = MedleyInfoManager::FindMedleyInfo(code.Subject()).medleyId;
    return medleyId != 0 ? StoredMedal(SongPlayMode::Medley, Difficulty::Master, medleyId) : Medal::None;
  }
  for (const Difficulty eDiff : kDifficulties) {
    if (code.Suffix() == Name(eDiff).substr(0, 3)) return SongMedal(code.Subject(), eDiff);
  }
  return Medal::None;
}

// "sn" and "aj" titles are worked out afresh from the records; others, such as "fc" codes, count
// only if their id was saved. An "aj" code too short for a subject also falls through to the saved
// ids.
bool IsUnlock(UnlockCode code, std::string_view id, const ChartLabManager& cChartLabInfoMgr) {
  if (code.Prefix() == "sn") return SongAchieveRankCheck(code.Rest()) > 0;
  if (code.Prefix() == "aj" && !code.Subject().empty()) return MedalOfSubject(code, cChartLabInfoMgr) == Medal::AllJust;
  return MyUserData::cUser().cAchieveDataMgr.ExistsAchieve(id);
}

// The label rounds the count down to a ten: 37 shows as 30 and is unlocked, 9 shows as 0 and stays
// locked. The id leaves the count out, so it doesn't change as the count grows.
AchieveData AllJustRow(Difficulty eDiff) {
  constexpr int kStep = 10;
  constexpr PerDifficulty<std::string_view> kLabels{"NORMAL", "HARD", "MASTER", "INS/RAV"};
  const int rank = static_cast<int>(eDiff) + 1;
  const int count =
      MyUserData::cUser().cSongPlayDataMgr.GetSoundStatusCount(SongPlayMode::Regular, eDiff, Medal::AllJust);
  return {.AchieveID = fmt::format("jc_{}_{}", Name(eDiff), rank),
          .AchieveStr = fmt::format("{} AJ {}", kLabels[eDiff], count / kStep * kStep),
          .AchieveRank = rank,
          .UnlockMethod = "jc_Normal",
          .IsUnlock = count >= kStep};
}

// The rank is part of the id, so a full combo on a harder difficulty can turn "sn_X_2" into
// "sn_X_3".
AchieveData SongRow(const SongsInfo& song) {
  const int rank = SongAchieveRankCheck(song.songName);
  return {.AchieveID = fmt::format("sn_{}_{}", song.displayName, rank),
          .AchieveStr = song.displayName,
          .AchieveRank = rank,
          .UnlockMethod = "sn_" + song.songName,
          .IsUnlock = rank > 0};
}

AchieveData SheetRow(const AchieveInfo& info, const ChartLabManager& cChartLabInfoMgr) {
  return {.AchieveID = info.achieveId,
          .AchieveStr = info.achieveName,
          .AchieveRank = info.achieveRank,
          .UnlockMethod = info.unlockId,
          .IsUnlock = IsUnlock(UnlockCode(info.unlockId), info.achieveId, cChartLabInfoMgr),
          .IsVisible = info.noUnlockVisible != 0};
}

bool ContainsWholeNumber(std::string_view id, std::string_view part) {
  // Moves on by one after a rejected match, since a later one may still fit: for "-1" in "a-10-1"
  // the first is followed by 0, while the second ends the id and counts.
  for (size_t at = id.find(part); at != id.npos; at = id.find(part, at + 1)) {
    const size_t end = at + part.size();
    if (end == id.size() || std::isdigit(static_cast<unsigned char>(id[end])) == 0) return true;
  }
  return false;
}

}  // namespace

void tAchieveList::GetAcheveList() {
  ChartLabManager cChartLabInfoMgr;
  cChartLabInfoMgr.ReadChartLabInfo();

  achieveDatas = {{0, "kk_default_0", "Nice to meet you!", 0, "df", true, true}};
  for (const Difficulty eDiff : kDifficulties) achieveDatas.push_back(AllJustRow(eDiff));
  for (const SongsInfo& song : ReportedSongs()) achieveDatas.push_back(SongRow(song));
  for (const AchieveInfo& info : Grobal::Instance().cAchieveInfoMgr.cAchieveInfoList) {
    achieveDatas.push_back(SheetRow(info, cChartLabInfoMgr));
  }

  // Pointers are taken only now that the vector has its final size, because push_back could move
  // the rows and leave them dangling. Each rebuild must refill this list for the same reason.
  achieveDisplayListDatas.clear();
  for (int index = 0; AchieveData & row : achieveDatas) {
    row.AchieveIndex = index++;
    if (row.IsUnlock || row.IsVisible) achieveDisplayListDatas.push_back(&row);
  }
}

const AchieveData* tAchieveList::Find(std::string_view achieveId) {
  return FindBy(achieveDatas, &AchieveData::AchieveID, achieveId);
}

const AchieveData* tAchieveList::FindContaining(std::string_view part) {
  if (part.empty()) return nullptr;
  return FindBy(
      achieveDatas, [part](const AchieveData& row) { return ContainsWholeNumber(row.AchieveID, part); }, true);
}

std::string_view tAchieveList::UnlockMethotToText(std::string_view unlockMethod) {
  return UnlockCode(unlockMethod).Text();
}

std::vector<std::string> tAchieveList::ResultUnlockCheck(std::string_view songID, std::string_view difficulty,
                                                         const RhythmResult& play, Medal medal) {
  std::vector<std::string> earned;
  for (const AchieveData& row : achieveDatas) {
    if (UnlockCode(row.UnlockMethod).IsEarnedBy(songID, difficulty, play, medal)) earned.push_back(row.AchieveID);
  }
  return earned;
}

}  // namespace olvex
