#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/InfoData/EventInfoManager.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// A folder of the course select, from the master sheet.
struct CourseGenreInfo {
  using ReleaseType = EventInfo::ReleaseType;

  std::string genreName;
  /// The course file that it opens, or a DAN grade.
  std::string medleyFileName;
  std::string medleyType;
  std::string unlockId;
  /// Its courses run on a shared life instead of a gauge.
  bool isLife = false;
  std::string timeLimit;
  bool release = false;
  ReleaseType releaseType = ReleaseType::MainRelease;
};

class CourseGeneInfoManager {
 public:
  static constexpr std::string_view SHEET_NAME = "CourseGeneInfoAll";

  Task<bool> ReadCourseGeneInfoAsync();
  std::vector<CourseGenreInfo> GetOpenCourseGeneInfo() const;

  std::vector<CourseGenreInfo> cCourseGeneInfoList;
};

}  // namespace olvex
