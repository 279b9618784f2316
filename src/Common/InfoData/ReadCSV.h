#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "Common/InfoData/Csv.h"

/// The tables that ship with the game, by resource path without extension: "InfoDatas/BossInfo".
namespace olvex::ReadCSV {

/// Every line, the header too. A missing table throws `TableError`.
CsvTable CsvRead(std::string_view filePass);

/// Rows as wide as the first line; a shorter one throws `TableError`. A missing table is logged and has no rows.
CsvTable CsvReadGrid(std::string_view filePass);

/// `error` with the file and line of `row` in front.
TableError Located(std::string_view filePass, const CsvRow& row, const TableError& error);

enum class Header { Skip, None };

/// Calls `visit` with each row. A `TableError` from it ends the read, and comes out naming the file and line.
template <class Visit>
void ForEachRow(std::string_view filePass, Header header, Visit visit) {
  const CsvTable table = CsvRead(filePass);
  for (std::size_t i = header == Header::Skip ? 1 : 0; i < table.size(); ++i) {
    try {
      visit(table[i]);
    } catch (const TableError& error) {
      throw Located(filePass, table[i], error);
    }
  }
}

/// One record a row, made by `convert`.
template <class Convert>
auto ReadRecords(std::string_view filePass, Header header, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const CsvRow&>> records;
  ForEachRow(filePass, header, [&](const CsvRow& row) { records.push_back(convert(row)); });
  return records;
}

}  // namespace olvex::ReadCSV
