/*
 * Reads, checks and downloads the data files of single songs. A file goes by its bare name;
 * `ListedPath` turns that into its path in the file list and `LocalPath` into its place on the
 * device. The download of a song or chart passes through `Refresh`, which leaves current files
 * alone, while `DownloadFile` fetches regardless and compares the content with the list before it
 * writes.
 */
#include "Common/File/SongDataFileManager.h"

#include <algorithm>
#include <map>

#include "Common/File/AzureFile.h"
#include "Common/System/Parse.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"

namespace olvex {

namespace {

using enum DataFileType;
using TargetType = SongDataFileManager::TargetType;

constexpr std::array CHART_FILETYPES{NT, NP, NW, DP, DW, BP};

std::string ListedPath(std::string_view fileName) { return fmt::format("sdFiles/{}", fileName); }

std::filesystem::path LocalPath(std::string_view fileName) { return DataFileDirectory() / ListedPath(fileName); }

std::optional<std::string> ReadLocal(const DataFileName& name) {
  const auto file = LocalPath(name.Text());
  return Files::Exists(file) ? Files::Read(file) : std::nullopt;
}

// Whatever is neither audio nor a picture counts as chart data, the tempo file included.
TargetType GroupOf(DataFileType type) {
  if (type == SG) return TargetType::SongData_SongFile;
  return type == JA || type == BA ? TargetType::SongData_Image : TargetType::SongData_ChartInfo;
}

// The song's number is all the digits of the old name: "song_0012.acb" gives 12. A name without a
// usable number stays where it is. If the new place is already filled, that file wins and the old
// one is deleted.
void MoveOldAudio(const std::filesystem::path& file) {
  std::string digits = file.filename().string();
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  const auto songId = ParseInt(digits);
  if (!songId) return;
  const auto target = SongDataFileManager::SongFilePath(*songId);
  if (Files::Exists(target)) {
    Files::Delete(file);
  } else {
    Files::Move(file, target);
  }
}

}  // namespace

std::filesystem::path SongDataFileManager::SongFilePath(int songId) {
  return LocalPath(DataFileName{SG, 0, songId}.Text());
}

std::optional<std::string> SongDataFileManager::GetSongFileData(int songId) const { return ReadLocal({SG, 0, songId}); }

std::optional<std::string> SongDataFileManager::GetChartFileData(DataFileType layer, int songId,
                                                                 std::string_view difficulty) const {
  return ReadLocal(DataFileName::OfChart(layer, songId, difficulty));
}

std::optional<std::string> SongDataFileManager::GetChartFileData(int songId) const {
  return ReadLocal({BP, 0, songId});
}

Task<bool> SongDataFileManager::DownloadSongFile(int songId) const {
  return Refresh(DataFileName{SG, 0, songId}.Text());
}

Task<bool> SongDataFileManager::DownloadChartFile(int songId, std::string difficulty) const {
  bool complete = true;
  for (const DataFileType layer : CHART_FILETYPES) {
    const std::string fileName = DataFileName::OfChart(layer, songId, difficulty).Text();
    // A chart need not have every layer. Without this test `Refresh` would request an unlisted
    // layer, because a file that is absent locally always counts as one to download.
    if (list_.FindRegistedFileListData(fileName).empty()) continue;
    // A failed layer does not stop the others, so a later call has less left to fetch.
    if (!co_await Refresh(fileName)) complete = false;
  }
  co_return complete;
}

Task<bool> SongDataFileManager::Refresh(std::string fileName) const {
  if (!co_await IsDownloadOrUpdateSongDataFile(fileName)) co_return true;
  co_return co_await DownloadFile(fileName);
}

Task<bool> SongDataFileManager::DownloadFile(std::string fileName) const {
  // The name becomes part of both a request and a local path, so it has to parse before either is
  // built.
  if (!DataFileName::AnalysisSongDataFileName(fileName)) co_return false;
  const auto bytes = co_await AzureFile::DownloadDataFile("songdatas", fileName);
  Log::Debug("{}", fileName);
  if (!bytes) co_return false;
  // Compared before anything is written, so a bad download leaves an older local copy untouched.
  if (co_await list_.DiffersFromListed(ListedPath(fileName), *bytes)) {
    Log::Warning("{} came with other content than the file list promises", fileName);
    co_return false;
  }
  co_return Files::Write(LocalPath(fileName), *bytes);
}

Task<bool> SongDataFileManager::IsDownloadOrUpdateSongDataFile(std::string fileName) const {
  // Tested first because `CheckFileVersion` answers false for an unlisted file, even when it is
  // absent.
  if (!Files::Exists(LocalPath(fileName))) co_return true;
  co_return co_await list_.CheckFileVersion(ListedPath(fileName));
}

std::vector<FileListData> SongDataFileManager::GetDownloadSongDataFile(TargetType target) const {
  // Ordered by the enum: audio first, then pictures, then chart layers and tempo, with files of
  // one type in list order. The pointers lead into the held list and are turned into copies before
  // returning, so callers may wait on downloads while the list is replaced.
  std::multimap<DataFileType, const FileListData*> byType;
  for (const FileListData& entry : list_.cFileList.cListData) {
    const auto name = DataFileName::AnalysisSongDataFileName(entry.FileName());
    if (!name || (target != TargetType::All && target != GroupOf(name->type))) continue;
    if (!Files::Exists(LocalPath(entry.FileName()))) byType.emplace(name->type, &entry);
  }
  std::vector<FileListData> missing;
  for (const auto& [type, entry] : byType) missing.push_back(*entry);
  return missing;
}

void SongDataFileManager::MoveOldFilePath() {
  for (const auto& file : Files::List(DataFileDirectory())) {
    if (file.extension() == ".h") Files::Delete(file);
    if (file.extension() == ".acb") MoveOldAudio(file);
  }
}

}  // namespace olvex
