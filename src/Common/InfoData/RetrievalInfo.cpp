/*
 * Copies a song's play values from the catalogue in `Grobal` to the caller's variables; the
 * catalogue must be loaded first.
 */
#include "Common/InfoData/RetrievalInfo.h"

#include "Common/InfoData/Grobal.h"

namespace olvex::RetrievalInfo {

void SongRetrieval(std::string_view songname, std::string& songFileID, float& bpm, float& offset, std::string& ex) {
  if (const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(songname)) {
    songFileID = std::to_string(song->songId);
    bpm = song->bpm;
    offset = song->decisionPreset;
    ex = song->special;
  } else if (songname == kUncataloguedSong) {
    // `ex` keeps the caller's value here. A catalogue entry of this name would take precedence.
    songFileID = "5001";
    bpm = 200;
    offset = 0;
  }
}

}  // namespace olvex::RetrievalInfo
