/*
 * Totals and fetches the listed files that are absent from the device. Both methods build the list
 * of missing files afresh, so a repeated call after failures takes up only what is still missing.
 */
#include "Common/File/DownloadFileManager.h"

namespace olvex {

std::int64_t DownloadFileManager::GetDownloadFileSize() const {
  std::int64_t bytes = 0;
  for (const FileListData& entry : Missing()) bytes += entry.fileSize;
  return bytes;
}

Task<bool> DownloadFileManager::DownloadFile(DownloadCallback* callback) const {
  bool complete = true;
  for (const FileListData& entry : Missing()) {
    if (co_await cSongDataFileMgr.DownloadFile(std::string(entry.FileName()))) {
      callback->OnFileDownloadSuccess(entry.FileName());
    } else {
      callback->OnFileDownloadFailure(entry.FileName());
      complete = false;
    }
  }
  co_return complete;
}

}  // namespace olvex
