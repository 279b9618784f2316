#pragma once

#include <cstdint>
#include <string_view>

#include "Common/File/SongDataFileManager.h"

namespace olvex {

/// Hears of each file of a bulk download.
class DownloadCallback {
 public:
  virtual void OnFileDownloadSuccess(std::string_view fileName) = 0;
  virtual void OnFileDownloadFailure(std::string_view fileName) = 0;

 protected:
  ~DownloadCallback() = default;
};

/// A file list bound to the data directory: the list of everything, or of what the game needs to start.
class DownloadFileManager {
 public:
  enum class ActionType { All, Min };

  explicit DownloadFileManager(ActionType type)
      : cFileListMgr(type == ActionType::All ? "filelist-all" : "filelist-min") {}
  DownloadFileManager(const DownloadFileManager&) = delete;
  DownloadFileManager& operator=(const DownloadFileManager&) = delete;

  Task<bool> ReadDownloadableFile() { return cFileListMgr.ReadFileList(); }

  // Of the listed files that are missing now.
  int GetDownloadFileCount() const { return static_cast<int>(Missing().size()); }
  std::int64_t GetDownloadFileSize() const;
  bool IsDownloadFile() const { return !Missing().empty(); }

  /// Tries each missing file once; true when all of them came.
  Task<bool> DownloadFile(DownloadCallback* callback) const;

  FileListManager cFileListMgr;
  SongDataFileManager cSongDataFileMgr{cFileListMgr};

 private:
  std::vector<FileListData> Missing() const {
    return cSongDataFileMgr.GetDownloadSongDataFile(SongDataFileManager::TargetType::All);
  }
};

}  // namespace olvex
