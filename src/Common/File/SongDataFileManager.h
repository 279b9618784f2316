#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/File/DataFileName.h"
#include "Common/File/FileListManager.h"

namespace olvex {

/// The per-song files on the device, kept in step with one file list.
class SongDataFileManager {
 public:
  enum class TargetType { All, SongData_SongFile, SongData_Image, SongData_ChartInfo };

  explicit SongDataFileManager(const FileListManager& cFileListMgr) : list_(cFileListMgr) {}

  // What is on the device; these never download.
  static std::filesystem::path SongFilePath(int songId);
  std::optional<std::string> GetSongFileData(int songId) const;
  std::optional<std::string> GetChartFileData(DataFileType layer, int songId, std::string_view difficulty) const;
  /// The tempo file.
  std::optional<std::string> GetChartFileData(int songId) const;

  /// Makes the song's audio present and current.
  Task<bool> DownloadSongFile(int songId) const;
  /// The same for the tempo file and every listed layer of one chart, named by its difficulty or chart-lab name.
  Task<bool> DownloadChartFile(int songId, std::string difficulty) const;
  /// Stores the file whole or not at all, and only if it is what the list promises.
  Task<bool> DownloadFile(std::string fileName) const;

  Task<bool> IsDownloadOrUpdateSongDataFile(std::string fileName) const;
  /// The listed files that are absent, by type. Content is not looked at, so this is cheap for a whole list.
  std::vector<FileListData> GetDownloadSongDataFile(TargetType target) const;

  /// Brings audio that earlier versions stored into the present layout.
  static void MoveOldFilePath();

 private:
  Task<bool> Refresh(std::string fileName) const;

  const FileListManager& list_;
};

}  // namespace olvex
