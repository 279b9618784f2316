#include "Content/Csv.h"

#include <algorithm>
#include <vector>

#include "Platform/Text/Unicode.h"

namespace olvex::server {
namespace {

/// Takes the cell at the front of `csv` and gives it in quotes.
std::string TakeCell(std::string_view& csv) {
  const bool wasQuoted = csv.starts_with('"');
  std::string cell;
  for (bool insideQuotes = false; !csv.empty(); csv.remove_prefix(1)) {
    const char letter = csv.front();
    if (!insideQuotes && (letter == ',' || letter == '\r' || letter == '\n')) break;
    if (letter == '"' && wasQuoted) insideQuotes = !insideQuotes;
    cell.append(letter == '"' && !wasQuoted ? 2 : 1, letter);
  }
  return wasQuoted ? cell : '"' + cell + '"';
}

std::vector<std::string> TakeRow(std::string_view& csv) {
  std::vector<std::string> row{TakeCell(csv)};
  while (csv.starts_with(',')) {
    csv.remove_prefix(1);
    row.push_back(TakeCell(csv));
  }
  return row;
}

}  // namespace

std::string QuoteEveryCell(std::string_view csv) {
  if (csv.starts_with(Unicode::kByteOrderMark)) csv.remove_prefix(Unicode::kByteOrderMark.size());
  std::vector<std::vector<std::string>> rows;
  std::size_t width = 0;
  for (auto start = csv.find_first_not_of("\r\n"); start != csv.npos; start = csv.find_first_not_of("\r\n")) {
    csv.remove_prefix(start);
    width = std::max(width, rows.emplace_back(TakeRow(csv)).size());
  }
  std::string text;
  for (auto& row : rows) {
    row.resize(width, R"("")");
    for (const std::string& cell : row) text += cell + ',';
    text.back() = '\n';
  }
  return text;
}

}  // namespace olvex::server
