/*
 * Downloads a sheet as CSV and parses it into a table, all or nothing. The two named readers
 * differ only in the document they ask for. A failed request or a text that breaks the expected
 * form is logged and gives a default response, so callers do not get part of a sheet. Unlike
 * SplitCsv, the parser requires quoted cells and keeps empty ones, so columns stay in place.
 */
#include "Common/InfoData/GoogleSpreadsheet.h"

#include <algorithm>

#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Text/Unicode.h"

namespace olvex::GoogleSpreadsheet {

namespace {

bool Take(std::string_view& text, char wanted) {
  if (!text.starts_with(wanted)) return false;
  text.remove_prefix(1);
  return true;
}

bool TakeLineEnds(std::string_view& text) {
  // At the end of the text the search finds nothing, and min turns that into the remaining length.
  const std::size_t count = std::min(text.find_first_not_of("\r\n"), text.size());
  text.remove_prefix(count);
  return count > 0;
}

// A doubled quote stands for one inside the cell, which the loop step puts back: "a""b" yields
// a"b. A cell without an opening or closing quote gives nullopt.
std::optional<std::string> TakeCell(std::string_view& text) {
  if (!Take(text, '"')) return std::nullopt;
  for (std::string cell;; cell += '"') {
    const auto quote = text.find('"');
    if (quote == text.npos) return std::nullopt;
    cell += text.substr(0, quote);
    text.remove_prefix(quote + 1);
    if (!Take(text, '"')) return cell;
  }
}

}  // namespace

Task<GoogleSpreadsheetResponseResult> ReadInfoData(std::string sheetName) {
  return ReadGoogleSpreadSheetDataAsync(Settings::Instance().infoDocumentId, std::move(sheetName));
}

Task<GoogleSpreadsheetResponseResult> ReadGameData(std::string sheetName) {
  return ReadGoogleSpreadSheetDataAsync(Settings::Instance().gameDocumentId, std::move(sheetName));
}

// The strings are taken by value so that they live in the coroutine across the wait; sheetName is
// still needed for the log.
Task<GoogleSpreadsheetResponseResult> ReadGoogleSpreadSheetDataAsync(std::string documentId, std::string sheetName) {
  const HttpResponse response = co_await HttpClient::Get(fmt::format(
      "{}/spreadsheets/d/{}/gviz/tq?tqx=out:csv&sheet={}", Settings::Instance().sheetsUrl, documentId, sheetName));
  auto sheet = response.Ok() ? ConvertCsvToArray(Unicode::FromBytes(response.body)) : std::nullopt;
  if (!sheet) {
    Log::Error("Sheet {}: {}", sheetName, response.Ok() ? "the answer is not a whole CSV export" : response.error);
    co_return {};
  }
  co_return {true, std::move(*sheet)};
}

std::optional<CsvTable> ConvertCsvToArray(std::string_view text) {
  CsvTable sheet;
  TakeLineEnds(text);
  do {
    CsvRow& row = sheet.emplace_back(CsvRow{.line = static_cast<int>(sheet.size()) + 1});
    do {
      auto cell = TakeCell(text);
      if (!cell) return std::nullopt;
      row.cells.push_back(std::move(*cell));
    } while (Take(text, ','));

    const std::size_t width = sheet.front().size();
    // The last row may lack a line end only if it is as wide as the first; a narrower one is taken
    // for a cut-off download.
    const bool endsWell = TakeLineEnds(text) || (text.empty() && row.size() >= width);
    if (!endsWell) return std::nullopt;
    // Rows are brought to the width of the first: with three columns, a row of two gains an empty
    // cell and a row of four loses its last.
    row.cells.resize(width);
  } while (!text.empty());
  return sheet;
}

}  // namespace olvex::GoogleSpreadsheet
