/*
 * Turns the built-in course tables into records and works out which charts a random course may
 * draw. A file of three-song courses is parsed at its first request and kept for the rest of the
 * run; the searches by name or id go through such files one by one. The five-song courses are read
 * anew at each call, so their lock follows the player's records and the song list in `Grobal`.
 * That list must be loaded before a random tier can open.
 */
#include "Common/InfoData/MedleyInfoManager.h"

#include <map>
#include <numeric>

#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/PlayerRecords.h"
#include "Common/InfoData/ReadCSV.h"
#include "Common/System/Find.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Assets.h"

namespace olvex {

namespace {

// Also the search order: when two files carry the same name or id, the course from the earlier
// file is found.
constexpr std::array<std::string_view, 11> FILENAMES{"DAN",     "DAN2",     "DAN3",   "DAN4",         "ExMedley3rdAniv",
                                                     "Tolvine", "Brimwald", "Harvex", "PelmoraYosen", "NewDANData",
                                                     "Quarnell"};
constexpr int kGradeColumn = 11;
constexpr int kFirstRandomTier = 101;
constexpr std::size_t kChartsToUnlock = 20;

// Slots are pairs of name and level from column 1 on: slot 0 takes columns 1 and 2, slot 2 takes 5
// and 6. Three slots end at column 6 and five at column 10, just before the next column that the
// callers read.
template <std::size_t Count>
std::array<MedleySongData, Count> ReadSlots(const CsvRow& row) {
  std::array<MedleySongData, Count> slots;
  for (std::size_t i = 0; i < Count; ++i) slots[i] = {row[1 + 2 * i], row.Int(2 + 2 * i)};
  return slots;
}

// The values are matched to the members of `MedleyInfo` by position. Reordering its integer
// members would still compile, but put cost, gauge and difficulty in the wrong places.
MedleyInfo ReadMedley(const CsvRow& row) {
  return {row[0], ReadSlots<3>(row), row.Int(7), row.Int(8), row.Int(9), row[10], row[11], row.Int(12)};
}

DanInfo ReadDan(const CsvRow& row) {
  return {.medleyName = row[0],
          .medleySongs = ReadSlots<5>(row),
          .medleyDiffLevel = row.Int(kGradeColumn),
          .damage = {row.Int(14), row.Int(15), row.Int(16), row.Int(17), row.Int(18), row.Int(19)},
          .life = row.Int(12),
          .goldLife = row.Int(13),
          .cost = row.Int(20),
          .medleyId = row.Int(21),
          .isLock = MedleyInfoManager::RandomUnlockCount(row.Int(kGradeColumn))};
}

// The list lives outside the `try`, so rows read before a bad one survive. A missing table raises
// the same error and gives an empty list.
std::vector<MedleyInfo> ReadMedleyFile(const std::string& path) {
  std::vector<MedleyInfo> courses;
  try {
    ReadCSV::ForEachRow(path, ReadCSV::Header::Skip, [&](const CsvRow& row) { courses.push_back(ReadMedley(row)); });
  } catch (const TableError& error) {
    Log::Error("パス：{}読み込み失敗 {}", path, error.what());
  }
  return courses;
}

// Files are parsed as the search reaches them, so a first search without a hit loads them all. The
// result is a copy, independent of the kept lists.
template <class Field, class Value>
MedleyInfo Search(Field field, const Value& value) {
  for (const std::string_view file : FILENAMES) {
    if (const MedleyInfo* course = FindBy(MedleyInfoManager::GetMedeyInfo(file), field, value)) return *course;
  }
  return {};
}

// `TenFrom(130)` gives 130 to 139.
std::vector<int> TenFrom(int first) {
  std::vector<int> levels(10);
  std::iota(levels.begin(), levels.end(), first);
  return levels;
}

// Goes through the difficulties from the last to the first, so with Hard and Master both at 130 it
// returns Master.
std::optional<Difficulty> HardestAt(const SongsInfo& song, int level) {
  for (auto eDiff = kDifficulties.rbegin(); eDiff != kDifficulties.rend(); ++eDiff) {
    if (song.diffLevel[*eDiff] == level) return *eDiff;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<MedleyInfo>& MedleyInfoManager::GetMedeyInfo(std::string_view medleyFileId) {
  // The title and icon lists search every file for each of their rows, and built-in files never change.
  static std::map<std::string, std::vector<MedleyInfo>> files;
  const std::string path = fmt::format("InfoDatas/MedleyInfo/{}", medleyFileId);
  // The asset root is part of the key, so after a change of root the tables are read again. A
  // failed read is kept too and not tried again. Map entries stay in place as others are added,
  // which keeps returned references valid.
  const auto [file, isNew] = files.try_emplace(Assets::Root().string() + path);
  if (isNew) file->second = ReadMedleyFile(path);
  return file->second;
}

// The first file has no number: 1 gives "DAN", 2 gives "DAN2".
const std::vector<MedleyInfo>& MedleyInfoManager::GetDanMedleyInfo(int danCnt) {
  return GetMedeyInfo(danCnt == 1 ? "DAN" : fmt::format("DAN{}", danCnt));
}

MedleyInfo MedleyInfoManager::FindMedleyInfo(std::string_view medleyName) {
  return Search(&MedleyInfo::medleyName, medleyName);
}

MedleyInfo MedleyInfoManager::FindMedleyInfo(int medleyId) { return Search(&MedleyInfo::medleyId, medleyId); }

std::vector<DanInfo> MedleyInfoManager::GetNewDanInfo(const CsvTable& rows) {
  std::vector<DanInfo> courses;
  for (const CsvRow& row : rows) courses.push_back(ReadDan(row));
  return courses;
}

std::vector<DanInfo> MedleyInfoManager::GetDanCourses(int grade) {
  std::vector<DanInfo> courses;
  ReadCSV::ForEachRow(PATH_NEWDAN, ReadCSV::Header::None, [&](const CsvRow& row) {
    // Compared as text before conversion, so a bad cell in another grade's row does no harm, and
    // no time goes into counting candidates for rows that are not wanted.
    if (row[kGradeColumn] == std::to_string(grade)) courses.push_back(ReadDan(row));
  });
  return courses;
}

std::vector<DanInfo> MedleyInfoManager::GetRandomCourses() {
  return ReadCSV::ReadRecords(PATH_RANDOM, ReadCSV::Header::None, ReadDan);
}

// Neighbouring tiers may overlap: level 137 belongs to both 107 and 108. An unknown tier has no
// levels, hence no candidates, and counts as locked.
std::vector<int> MedleyInfoManager::RandomLevels(int selectLevels) {
  static const std::map<int, std::vector<int>> kTiers{
      {101, {10, 20, 30}},
      {102, {40, 50}},
      {103, {60, 70}},
      {104, {80, 90}},
      {105, {100, 105, 110, 115}},
      {106, {120, 125, 130, 131, 132, 133, 134}},
      {107, TenFrom(130)},
      {108, TenFrom(135)},
      {109, TenFrom(140)},
      {110, TenFrom(145)},
      {111, TenFrom(150)},
      {112, {155, 156, 157, 158, 159, 160, 161, 163}},
  };
  const auto tier = kTiers.find(selectLevels);
  return tier == kTiers.end() ? std::vector<int>() : tier->second;
}

// A song can appear once for each matching level: with Hard at 130 and Master at 135, tier 107
// gets both charts. If the hardest chart of a level is closed to the player, an easier one of the
// same level does not take its place.
std::vector<RandomCandidate> MedleyInfoManager::RandomCandidates(int selectLevels) {
  const std::vector<int> levels = RandomLevels(selectLevels);
  std::vector<RandomCandidate> candidates;
  for (const SongsInfo& song : Grobal::Instance().cSongsInfoMgr.GetSongsInfoList()) {
    for (const int level : levels) {
      const auto eDiff = HardestAt(song, level);
      if (eDiff && (!song.NeedsUnlock(*eDiff) || PlayerRecords::Current().ExistsUnlockSong(song.songId, *eDiff))) {
        candidates.push_back({song.songId, *eDiff});
      }
    }
  }
  return candidates;
}

// Counts charts, not songs: 19 candidates keep a tier locked and 20 open it. Grades below 101
// return true without a search.
bool MedleyInfoManager::RandomUnlockCount(int selectLevels) {
  return selectLevels < kFirstRandomTier || RandomCandidates(selectLevels).size() < kChartsToUnlock;
}

}  // namespace olvex
