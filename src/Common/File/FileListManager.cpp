/*
 * Turns the text of a published file list into entries and judges local content against them. The
 * text is fetched, split into lines and parsed; only a list that parses replaces the one held. The
 * checks then look a path up in the held list and compare a salted digest of the file's bytes with
 * the listed one. A path that is not listed never counts as out of date.
 */
#include "Common/File/FileListManager.h"

#include "Common/File/AzureFile.h"
#include "Common/System/Find.h"
#include "Common/System/Parse.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Settings.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/SaltedTextDigest.h"

namespace olvex {

namespace {

// Splitting at both line-end characters accepts either style. Blank pieces are dropped, so a final
// line end cannot hide the closing digest from `lines.back()`. The views point into `text`, which
// must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (const std::string_view line : Split(text, '\n')) {
    for (const std::string_view piece : Split(line, '\r')) {
      if (!piece.empty()) lines.push_back(piece);
    }
  }
  return lines;
}

std::optional<FileListData> ParseEntry(std::string_view line) {
  const auto fields = Split(line, ' ');
  // No data file comes near 2 GiB, and sizes within that cannot overflow when they are summed.
  const auto size = fields.size() >= 3 ? ParseInt(fields[1]) : std::nullopt;
  if (!size || *size < 0) return std::nullopt;
  return FileListData{std::string(fields[0]), *size, std::string(fields[2])};
}

}  // namespace

std::filesystem::path DataFileDirectory() { return Files::DataDirectory() / "Datas"; }

std::optional<FileListInfo> FileListInfo::Parse(std::string_view text) {
  auto lines = Lines(text);
  // An entry holds spaces, which are no hex digits, so a text that ends in "a.zv 52 9F" is
  // rejected while one that ends in "9F" passes.
  if (lines.empty() || lines.back().find_first_not_of("0123456789ABCDEFabcdef") != text.npos) return std::nullopt;
  FileListInfo list{.hashCode = std::string(lines.back())};
  lines.pop_back();
  for (const std::string_view line : lines) {
    if (auto entry = ParseEntry(line)) {
      list.cListData.push_back(std::move(*entry));
    } else {
      Log::Warning("Skipped a line of the file list: {:.120}", line);
    }
  }
  return list;
}

Task<bool> FileListManager::ReadFileList() {
  const auto bytes = co_await AzureFile::DownloadDataFile(containerName_, "FileList");
  if (!bytes) co_return false;
  auto list = FileListInfo::Parse(*bytes);
  if (!list) {
    Log::Error("{}/FileList is not a whole file list", containerName_);
    co_return false;
  }
  cFileList = std::move(*list);
  co_return true;
}

Task<bool> FileListManager::CheckFileVersion(std::string filePath) const {
  if (!FindBy(cFileList.cListData, &FileListData::filePath, filePath)) co_return false;
  const auto file = DataFileDirectory() / filePath;
  auto bytes = Files::Exists(file) ? Files::Read(file) : std::nullopt;
  // A file that is missing or cannot be read counts as one to fetch.
  if (!bytes) co_return true;
  co_return co_await DiffersFromListed(filePath, std::move(*bytes));
}

Task<bool> FileListManager::DiffersFromListed(std::string filePath, std::string bytes) const {
  const FileListData* entry = FindBy(cFileList.cListData, &FileListData::filePath, filePath);
  if (!entry) co_return false;
  // Copied before the wait for the digest: `ReadFileList` may replace the list meanwhile and leave
  // `entry` dangling.
  const std::string listed = entry->hashCode;
  co_return listed != co_await SaltedTextDigest(Settings::Instance().fileSalt, std::move(bytes));
}

std::vector<FileListData> FileListManager::FindRegistedFileListData(std::string_view searchText) const {
  return Filter(cFileList.cListData, [&](const FileListData& entry) { return Contains(entry.filePath, searchText); });
}

}  // namespace olvex
