/*
 * Reads the built-in table of alternative charts into cChartLabInfoList, handling errors row by
 * row so that one bad row does not cost the others.
 */
#include "Common/InfoData/ChartLabManager.h"

#include "Common/InfoData/ReadCSV.h"
#include "Platform/Core/Log.h"

namespace olvex {

namespace {

ChartLabInfo ReadChart(const CsvRow& row) {
  // The text 9999 marks a difficulty without a chart and becomes an empty optional; other text
  // must be an integer or the whole row is refused.
  const auto level = [&](int column) { return row[column] == "9999" ? std::nullopt : std::optional(row.Int(column)); };
  return {.songFileId = row[0],
          .composer = row[1],
          .illustrator = row[2],
          .chartCreator = row[3],
          .chartName = row[4],
          .bpm = row.Float(5),
          .songPlayer = row.Int(6),
          .diffLevel = {level(7), level(8), level(9), level(10)},
          .special = row[11],
          .startPreviewTime = row.Float(12),
          .decisionPreset = row.Float(13),
          .sortType = row.Int(14),
          .songId = row.Int(15),
          .sortTag = row[16],
          .displayName = row[17],
          .chartLabId = row.Int(18)};
}

}  // namespace

void ChartLabManager::ReadChartLabInfo() {
  // Without this, a second read would list the charts twice.
  cChartLabInfoList.clear();
  ReadCSV::ForEachRow(PATH_RESOURCES, ReadCSV::Header::Skip, [this](const CsvRow& row) {
    try {
      // The record is complete before it is added, so a bad cell leaves nothing half-filled.
      cChartLabInfoList.push_back(ReadChart(row));
    } catch (const TableError& error) {
      Log::Error("ChartLabファイル読み込み失敗 {}", ReadCSV::Located(PATH_RESOURCES, row, error).what());
    }
  });
}

}  // namespace olvex
