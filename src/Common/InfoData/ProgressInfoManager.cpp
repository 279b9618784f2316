/*
 * Loads the start-up messages, one row for each step with its text in five languages.
 */
#include "Common/InfoData/ProgressInfoManager.h"

#include <fmt/format.h>

#include "Common/InfoData/ReadCSV.h"

namespace olvex {

namespace {

// Compares text, so "0003" gives index 2 but "3" is refused. This relies on the enumerators
// running without gaps from 0 to `Progress_0007`.
PrgId ReadId(const std::string& digits) {
  for (int i = 0; i <= static_cast<int>(PrgId::Progress_0007); ++i) {
    if (digits == fmt::format("{:04}", i + 1)) return static_cast<PrgId>(i);
  }
  throw TableError(fmt::format("\"{}\" is not a progress id", digits));
}

}  // namespace

void ProgressInfoManager::ReadProgressInfo() {
  prgTable_.clear();
  ReadCSV::ForEachRow(PATH_RESOURCES, ReadCSV::Header::None, [this](const CsvRow& row) {
    const PerLanguage<std::string> texts{row[1], row[2], row[3], row[4], row[5]};
    // A repeated id ends the read; the rows before it stay in the table.
    if (!prgTable_.try_emplace(ReadId(row[0]), texts).second) throw TableError("the id is repeated");
  });
}

}  // namespace olvex
