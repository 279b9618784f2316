#include "SongSelect/SongSelectBase.h"

#include "Common/InfoData/Grobal.h"
#include "Common/System/Retry.h"

namespace olvex {

Task<bool> SongSelectBase::DownloadOrUpdateSongDataFile(int songId, std::string difficulty) {
  const SongDataFileManager& files = Grobal::Instance().cDlFileMgr.cSongDataFileMgr;
  if (!co_await Retry(0, [&] { return files.DownloadSongFile(songId); })) co_return false;
  co_return co_await Retry(0, [&] { return files.DownloadChartFile(songId, difficulty); });
}

}  // namespace olvex
