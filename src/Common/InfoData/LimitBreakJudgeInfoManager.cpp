/*
 * Fetches the season's sheet and takes two things from the same rows: the season's values from
 * column 3 of the first four rows, and one song from columns 0 to 2 of each row below the header.
 * A failed fetch keeps the earlier data.
 */
#include "Common/InfoData/LimitBreakJudgeInfoManager.h"

#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/System/Parse.h"

namespace olvex {

namespace {

constexpr std::string_view kFailure = "LBC情報ファイルの読み込み失敗";

/// Its first four rows carry the season's values, beside the songs.
constexpr std::size_t kSeasonColumn = 3;

LimitBreakJudgeInfoManager::LimitBreakChallengeInfo ReadChallenge(const CsvRow& row) {
  const auto eDiff = DifficultyFromNumber(row.Int(1));
  if (!eDiff) throw TableError("the difficulty is not from 0 to 3");
  return {row.Int(0), *eDiff, row.Int(2)};
}

}  // namespace

Task<bool> LimitBreakJudgeInfoManager::ReadLimitBreakJudgeInfoAsync() {
  const auto response = co_await GoogleSpreadsheet::ReadInfoData(std::string(SHEET_NAME));
  if (!response.bResponseResult) co_return false;

  const CsvTable& sheet = response.readData;
  // Cleared before the check, so a sheet without season's values leaves no songs, while the
  // earlier title, texts and level stay.
  cLimitBreakChallengeList.clear();
  // Rows are as wide as the header, so one width test covers the four reads below.
  if (sheet.size() < 4 || sheet[0].size() <= kSeasonColumn || !ParseInt(sheet[2][kSeasonColumn])) {
    Log::Error("{}: the season's values are missing", kFailure);
    co_return false;
  }
  seasonTitle = sheet[0][kSeasonColumn];
  cosmaraGaugeLevelText = sheet[1][kSeasonColumn];
  cosmaraGaugeLevel = sheet[2].Int(kSeasonColumn);
  cosmaraGaugeInfoText = sheet[3][kSeasonColumn];
  // Starts at row 1, so rows 1 to 3 supply a song as well as a season's value.
  cLimitBreakChallengeList =
      GoogleSpreadsheet::ConvertRows(sheet, ReadChallenge, [](const CsvRow&) { return std::string(kFailure); });
  co_return true;
}

}  // namespace olvex
