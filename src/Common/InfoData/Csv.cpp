/*
 * Splits plain comma-separated text into rows and converts their cells on demand. A cell that is
 * absent or does not convert raises TableError, with columns counted from 1 in the message.
 */
#include "Common/InfoData/Csv.h"

#include <fmt/format.h>

#include "Common/System/Parse.h"

namespace olvex {

namespace {

template <class T>
T Require(std::optional<T> value, const CsvRow& row, std::size_t column, std::string_view kind) {
  if (!value) throw TableError(fmt::format("cell {} is \"{}\", not {}", column + 1, row[column], kind));
  return *value;
}

}  // namespace

const std::string& CsvRow::operator[](std::size_t column) const {
  if (column >= cells.size()) throw TableError(fmt::format("cell {} is missing", column + 1));
  return cells[column];
}

int CsvRow::Int(std::size_t column) const { return Require(ParseInt((*this)[column]), *this, column, "an integer"); }

float CsvRow::Float(std::size_t column) const {
  return Require(ParseFloat((*this)[column]), *this, column, "a number");
}

bool CsvRow::Bool(std::size_t column) const {
  return Require(ParseBool((*this)[column]), *this, column, "TRUE or FALSE");
}

CsvTable SplitCsv(std::string_view text) {
  CsvTable table;
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++number;
    // Splitting again at carriage returns handles CR LF endings; pieces from one such line share
    // its number. Blank lines are skipped but still counted.
    for (const std::string_view piece : Split(line, '\r')) {
      if (piece.empty()) continue;
      CsvRow& row = table.emplace_back(CsvRow{.line = number});
      for (const std::string_view cell : Split(piece, ',')) {
        // Dropping empty cells shifts later ones left: a,,b puts b in column 1, so tables need a
        // filler where a value is absent.
        if (!cell.empty()) row.cells.emplace_back(cell);
      }
    }
  }
  return table;
}

CsvTable CutToFirstRow(CsvTable table) {
  for (CsvRow& row : table) {
    // Shorter rows stay short, and reading their absent cells throws.
    if (row.size() > table.front().size()) row.cells.resize(table.front().size());
  }
  return table;
}

}  // namespace olvex
