#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace olvex {

/// A table, or a cell of one, that is missing or does not say what it should.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line of a table. Reading a cell that is absent or does not convert throws `TableError`.
struct CsvRow {
  std::vector<std::string> cells;
  /// From 1, as an editor counts.
  int line = 0;

  std::size_t size() const { return cells.size(); }
  const std::string& operator[](std::size_t column) const;
  int Int(std::size_t column) const;
  float Float(std::size_t column) const;
  bool Bool(std::size_t column) const;
};

using CsvTable = std::vector<CsvRow>;

/// Splits at line ends and commas, without quoting or trimming. Empty lines and empty cells do not exist.
CsvTable SplitCsv(std::string_view text);

/// Drops the cells of each row beyond the width of the first.
CsvTable CutToFirstRow(CsvTable table);

}  // namespace olvex
