/*
 * Loads the course folders from the master sheet and picks out the open ones.
 */
#include "Common/InfoData/CourseGeneInfoManager.h"

#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/System/Parse.h"

namespace olvex {

namespace {

CourseGenreInfo ReadFolder(const CsvRow& row) {
  // Borrowing the event parser makes both sheets accept the same release type names and numbers.
  return {row[0], row[1], row[2], row[3], row.Bool(4), row[5], row.Bool(6), EventInfo::ReadReleaseType(row, 7)};
}

}  // namespace

Task<bool> CourseGeneInfoManager::ReadCourseGeneInfoAsync() {
  return GoogleSpreadsheet::ReadInfoTable(SHEET_NAME, &cCourseGeneInfoList, ReadFolder,
                                          [](const CsvRow&) { return "コース情報ファイルの読み込み失敗"; });
}

std::vector<CourseGenreInfo> CourseGeneInfoManager::GetOpenCourseGeneInfo() const {
  // Only whether timeLimit is a number counts, not its value: 1231 passes on any day.
  return Filter(cCourseGeneInfoList,
                [](const CourseGenreInfo& folder) { return folder.release && ParseInt(folder.timeLimit); });
}

}  // namespace olvex
