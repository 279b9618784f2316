#pragma once

#include <vector>

#include "Common/InfoData/Grobal.h"

namespace olvex {

/// The songs that count towards totals and uploads: the listed ones but the last, which is the hidden song's place.
inline std::vector<SongsInfo> ReportedSongs() {
  std::vector<SongsInfo> songs = Grobal::Instance().cSongsInfoMgr.GetSongsInfoList();
  if (!songs.empty()) songs.pop_back();
  return songs;
}

}  // namespace olvex
