/*
 * Loads built-in tables from the assets as raw rows or as an even grid, and puts file names into
 * the errors. `ForEachRow` builds on `CsvRead` and `Located`.
 */
#include "Common/InfoData/ReadCSV.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Assets.h"

namespace olvex::ReadCSV {

namespace {

std::string FileName(std::string_view filePass) { return fmt::format("{}.csv", filePass); }

}  // namespace

CsvTable CsvRead(std::string_view filePass) {
  const auto text = Assets::Text(FileName(filePass));
  if (!text) throw TableError(FileName(filePass) + ": the table is missing");
  return SplitCsv(*text);
}

CsvTable CsvReadGrid(std::string_view filePass) {
  // Tested first because `CsvRead` would throw for a missing table.
  if (!Assets::Exists(FileName(filePass))) {
    Log::Error("ファイルが存在しません: {}", FileName(filePass));
    return {};
  }
  CsvTable table = CutToFirstRow(CsvRead(filePass));
  for (const CsvRow& row : table) {
    // Longer rows are already cut, so this catches the short ones.
    if (row.size() < table.front().size()) throw Located(filePass, row, TableError("fewer cells than the first line"));
  }
  return table;
}

// Gives, for example, "InfoDatas/BossInfo.csv:12: " and then the message.
TableError Located(std::string_view filePass, const CsvRow& row, const TableError& error) {
  return TableError(fmt::format("{}:{}: {}", FileName(filePass), row.line, error.what()));
}

}  // namespace olvex::ReadCSV
