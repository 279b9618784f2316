#pragma once

#include <string_view>
#include <vector>

#include "Common/InfoData/Csv.h"
#include "Common/InfoData/MedleyInfo.h"

namespace olvex {

/// A chart that a random course may draw.
struct RandomCandidate {
  int songId = 0;
  Difficulty eDiff = Difficulty::Normal;
};

/// The courses in the built-in tables.
class MedleyInfoManager {
 public:
  static constexpr std::string_view PATH_NEWDAN = "InfoDatas/MedleyInfo/NewDAN";
  static constexpr std::string_view PATH_RANDOM = "InfoDatas/MedleyInfo/RandomMedley";

  /// The courses of one file, up to its first bad row, which is logged.
  static const std::vector<MedleyInfo>& GetMedeyInfo(std::string_view medleyFileId);
  static const std::vector<MedleyInfo>& GetDanMedleyInfo(int danCnt);
  /// An empty course, with id 0, when there is none.
  static MedleyInfo FindMedleyInfo(std::string_view medleyName);
  static MedleyInfo FindMedleyInfo(int medleyId);

  /// One course a row. A bad row throws `TableError`.
  static std::vector<DanInfo> GetNewDanInfo(const CsvTable& rows);
  static std::vector<DanInfo> GetDanCourses(int grade);
  static std::vector<DanInfo> GetRandomCourses();

  /// The chart levels of a random course's tier.
  static std::vector<int> RandomLevels(int selectLevels);
  /// For each listed song and level of the tier, its hardest chart of that level if the player may play it.
  static std::vector<RandomCandidate> RandomCandidates(int selectLevels);
  /// True while the tier is locked for want of candidates.
  static bool RandomUnlockCount(int selectLevels);
};

}  // namespace olvex
