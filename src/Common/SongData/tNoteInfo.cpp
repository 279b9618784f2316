/*
 * Turns chart rows into notes numbered from 0, each with its position converted to seconds and its
 * three cells left unparsed.
 */
#include "Common/SongData/tNoteInfo.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Platform/Core/Log.h"

namespace olvex {

std::vector<tNoteInfo> tNoteInfo::GetNoteInfos(const CsvTable& str) {
  std::vector<tNoteInfo> notes;
  notes.reserve(str.size());
  try {
    // Caught below, so a song without a tempo map gives a warning and no notes.
    if (SelectToGameDatas::BpmInformations.empty()) throw TableError("the song has no tempo map");
    for (const CsvRow& row : str) {
      const float position = row.Float(0);
      notes.push_back({static_cast<int>(notes.size()), position, SelectToGameDatas::GetTimeFromBeat(position), row[1],
                       row[2], row[3]});
    }
  } catch (const TableError& error) {
    // If the third row is bad, this names row 3 and the two notes before it are returned.
    Log::Warning("譜面情報の取得失敗: row {}: {}", notes.size() + 1, error.what());
  }
  return notes;
}

}  // namespace olvex
