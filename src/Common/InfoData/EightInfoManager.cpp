/*
 * Loads the anomaly sheet and answers lookups by level, Extra place or id, the list lookups
 * returning copies.
 */
#include "Common/InfoData/EightInfoManager.h"

#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/System/Find.h"

namespace olvex {

Task<bool> EightInfoManager::ReadEightInfoAsync() {
  return GoogleSpreadsheet::ReadInfoTable(
      SHEET_NAME, &cEightInfoList,
      [](const CsvRow& row) {
        // The sheet has no column for isClear, so false fills its place and the sixth cell goes to
        // extraOrder.
        return EightInfo{row.Int(0), row.Int(1), row[2], row[3], row.Int(4), false, row.Int(5)};
      },
      [](const CsvRow&) { return "異変情報ファイルの読み込み失敗"; });
}

std::vector<EightInfo> EightInfoManager::GetEightLevelInfo(int level) const {
  return Filter(cEightInfoList, [level](const EightInfo& info) { return info.ihenLevel == level; });
}

const EightInfo* EightInfoManager::GetEightExtraInfo(int index) const {
  return FindBy(cEightInfoList, &EightInfo::extraOrder, index);
}

std::vector<EightInfo> EightInfoManager::GetEightInfoAll() const {
  return Filter(cEightInfoList, [](const EightInfo& info) { return info.ihenLevel != EightInfo::kExtraLevel; });
}

const EightInfo& EightInfoManager::ById(int eightId) const {
  // Static because callers receive references to its strings, which must outlive the call.
  static const EightInfo kNoAnomaly{.ihenName = "異変なし", .ihenDetail = "エラー"};
  // Id 0 skips the search, so a table row numbered 0 could not take the place of this answer.
  const EightInfo* info = eightId == 0 ? nullptr : FindBy(cEightInfoList, &EightInfo::ihenId, eightId);
  return info ? *info : kNoAnomaly;
}

}  // namespace olvex
