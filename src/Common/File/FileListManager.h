#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Task/Task.h"

namespace olvex {

/// The folder that listed paths are relative to.
std::filesystem::path DataFileDirectory();

struct FileListData {
  std::string filePath;
  std::int64_t fileSize = 0;
  std::string hashCode;

  std::string_view FileName() const { return std::string_view(filePath).substr(filePath.rfind('/') + 1); }
};

/// Lines of "path size digest", closed by a digest of the list itself.
struct FileListInfo {
  std::vector<FileListData> cListData;
  std::string hashCode;

  /// Bad lines are logged and skipped. Nothing for a text without the closing digest: it is cut short, or no list.
  static std::optional<FileListInfo> Parse(std::string_view text);
};

/// One published list of data files, against which local copies are checked.
class FileListManager {
 public:
  explicit FileListManager(std::string containerName) : containerName_(std::move(containerName)) {}

  /// A failure keeps the previous list.
  Task<bool> ReadFileList();

  /// Whether the file is listed, and missing or out of date.
  Task<bool> CheckFileVersion(std::string filePath) const;
  /// Whether the file is listed with other content than `bytes`.
  Task<bool> DiffersFromListed(std::string filePath, std::string bytes) const;
  std::vector<FileListData> FindRegistedFileListData(std::string_view searchText) const;

  FileListInfo cFileList;

 private:
  std::string containerName_;
};

}  // namespace olvex
