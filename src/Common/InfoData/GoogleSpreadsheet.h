#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/InfoData/Csv.h"
#include "Platform/Core/Log.h"
#include "Platform/Task/Task.h"

/// The online master sheets, fetched as CSV exports.
namespace olvex::GoogleSpreadsheet {

struct GoogleSpreadsheetResponseResult {
  bool bResponseResult = false;
  /// Row 0 is the header.
  CsvTable readData;
};

Task<GoogleSpreadsheetResponseResult> ReadInfoData(std::string sheetName);
Task<GoogleSpreadsheetResponseResult> ReadGameData(std::string sheetName);
Task<GoogleSpreadsheetResponseResult> ReadGoogleSpreadSheetDataAsync(std::string documentId, std::string sheetName);

/// Rows as wide as the header. Nothing for a text that is no whole export, in which every cell is quoted.
std::optional<CsvTable> ConvertCsvToArray(std::string_view text);

/// One record for each row below the header. A bad row is left out, and logged as `describe(row)` unless that is empty.
template <class Convert, class Describe>
auto ConvertRows(const CsvTable& sheet, Convert convert, Describe describe) {
  std::vector<std::invoke_result_t<Convert, const CsvRow&>> records;
  for (std::size_t i = 1; i < sheet.size(); ++i) {
    try {
      records.push_back(convert(sheet[i]));
    } catch (const TableError& error) {
      const std::string heading = describe(sheet[i]);
      if (!heading.empty()) Log::Error("{}: row {}: {}", heading, sheet[i].line, error.what());
    }
  }
  return records;
}

/// Replaces `records` by the rows of an info sheet, as `ConvertRows` makes them. A failed fetch changes nothing.
template <class T, class Convert, class Describe>
Task<bool> ReadInfoTable(std::string_view sheetName, std::vector<T>* records, Convert convert, Describe describe) {
  const auto sheet = co_await ReadInfoData(std::string(sheetName));
  if (sheet.bResponseResult) *records = ConvertRows(sheet.readData, convert, describe);
  co_return sheet.bResponseResult;
}

}  // namespace olvex::GoogleSpreadsheet
