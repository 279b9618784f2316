/*
 * Stores the chosen chart in the shared fields and looks up its tempo map. The fields are
 * overwritten even when the result is false.
 */
#include "Common/HandOff/SelectToGameDatas.h"

#include "Common/SongData/SongData.h"

namespace olvex {

bool SelectToGameDatas::SetSongData(std::string_view songDataName, std::string_view displayName,
                                    std::string_view songID, Difficulty diff, int lv, float /*bpm*/, float priset,
                                    bool boost, PlayModes playmode) {
  SongDataName = songDataName;
  SongDisplayName = displayName;
  SongID = songID;
  Priset = priset;
  // `SongNumber` parses `SongID`, so this must follow that assignment.
  BpmInformations = SongData::GetSongBpmData(SongNumber());
  Boost = boost;
  Diffculty = diff;
  Lv = lv;
  Playmode = playmode;
  return !BpmInformations.empty();
}

}  // namespace olvex
