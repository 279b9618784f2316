/*
 * Finds a song's pictures by path and reads its chart, tempo and cue files from the device. Chart
 * layers are looked up by song name, which the profile turns into the id that the file manager
 * needs. Their text then passes through `ConvertCsvToList`, as the tempo file's does, before it is
 * split into rows.
 */
#include "Common/SongData/SongData.h"

#include <algorithm>

#include "Common/Image/Picture.h"
#include "Common/InfoData/Grobal.h"
#include "Platform/Core/Log.h"

namespace olvex::SongData {

namespace {

const SongDataFileManager& SongFiles() { return Grobal::Instance().cDlFileMgr.cSongDataFileMgr; }

std::string SongPicture(std::string_view songName, std::string_view picture) {
  return PictureIfExists(fmt::format("SongDatas/{}/{}", songName, picture));
}

/// Rows keep their own widths, so that a bad first row costs no more than itself.
CsvTable ReadLayer(DataFileType type, std::string_view songName, std::string_view diff) {
  // The files are kept by song id, so a name without a profile cannot be looked up.
  const SongProfile* profile = Grobal::Instance().cSongProfileMgr.FindSongProfile(songName);
  if (!profile) return {};
  return ConvertCsvToList(SongFiles().GetChartFileData(type, profile->songId, diff).value_or(""));
}

// The `try` stands inside the loop, so a bad row is logged and the rows after it are still read.
std::vector<bpmInformation> ReadTempoFile(int songId) {
  std::vector<bpmInformation> tempoMap;
  for (const CsvRow& row : ConvertCsvToList(SongFiles().GetChartFileData(songId).value_or(""))) {
    try {
      // `SecondsAt` divides by the tempo, so zero would give no usable time and a negative one
      // would run backwards.
      if (row.Float(1) <= 0) throw TableError("the tempo is not positive");
      tempoMap.push_back({row.Float(0), row.Float(1)});
    } catch (const TableError& error) {
      Log::Warning("Skipped line {} of the tempo file of song {}: {}", row.line, songId, error.what());
    }
  }
  return tempoMap;
}

}  // namespace

std::string GetJacket(std::string_view songName) { return SongPicture(songName, "Jacket"); }

// The picture is numbered by the enumeration's value: Master looks for "Jacket2" first and falls
// back to "Jacket".
std::string GetJacket(std::string_view songName, Difficulty eDiff) {
  const std::string own = SongPicture(songName, fmt::format("Jacket{}", static_cast<int>(eDiff)));
  return own.empty() ? GetJacket(songName) : own;
}

std::string GetBanner(std::string_view songName, std::string_view bannerName) {
  return SongPicture(songName, bannerName);
}

std::string GetMaskBackground(std::string_view songName) { return SongPicture(songName, "BackGround"); }

std::string GetMaskImages(std::string_view songName) { return SongPicture(songName, "MaskImages"); }

// This and the four layer readers below differ only in the file type that they pass to
// `ReadLayer`.
CsvTable GetNoteInfo(std::string_view songName, std::string_view diff) {
  return ReadLayer(DataFileType::NT, songName, diff);
}

CsvTable GetNotePosInfo(std::string_view songName, std::string_view diff) {
  return ReadLayer(DataFileType::NP, songName, diff);
}

CsvTable GetNoteWideInfo(std::string_view songName, std::string_view diff) {
  return ReadLayer(DataFileType::NW, songName, diff);
}

CsvTable GetDummyNotePosInfo(std::string_view songName, std::string_view diff) {
  return ReadLayer(DataFileType::DP, songName, diff);
}

CsvTable GetDummyNoteWideInfo(std::string_view songName, std::string_view diff) {
  return ReadLayer(DataFileType::DW, songName, diff);
}

std::optional<std::string> GetSongFileData(int songId) { return SongFiles().GetSongFileData(songId); }

// A positive tempo in the profile wins and the tempo file is not opened. A tempo of 150 gives the
// single entry {0, 150}, by which `SecondsAt` puts position 16 at 16 * 15 / 150 = 1.6 seconds.
// Zero, a negative tempo or a missing profile leads to the file.
std::vector<bpmInformation> GetSongBpmData(int songId) {
  const SongProfile* profile = Grobal::Instance().cSongProfileMgr.FindSongProfile(songId);
  if (profile && profile->bpm > 0) {
    Log::Debug("BPMプラス");
    return {{0, profile->bpm}};
  }
  Log::Debug("BPMマイナス");
  return ReadTempoFile(songId);
}

CsvTable ConvertCsvToList(std::string csvData) {
  std::ranges::replace_if(
      csvData, [](unsigned char byte) { return byte > 127; }, '?');
  return SplitCsv(csvData);
}

// Here the first row sets the measure for the others, so a bad one can affect the whole table.
CsvTable ConvertCsvToArray(std::string csvData) { return CutToFirstRow(ConvertCsvToList(std::move(csvData))); }

}  // namespace olvex::SongData
