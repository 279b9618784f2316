/*
 * Loads the title sheet into cAchieveInfoList, mapping five columns by position and wording the
 * failure message with the row's first cell.
 */
#include "Common/InfoData/AchieveInfoManager.h"

#include "Common/InfoData/GoogleSpreadsheet.h"

namespace olvex {

Task<bool> AchieveInfoManager::ReadAchieveInfoAsync() {
  return GoogleSpreadsheet::ReadInfoTable(
      SHEET_NAME, &cAchieveInfoList,
      [](const CsvRow& row) {
        return AchieveInfo{row[0], row[1], row.Int(2), row[3], row.Int(4)};
      },
      [](const CsvRow& row) { return "称号情報ファイルの読み込み失敗" + row[0]; });
}

}  // namespace olvex
