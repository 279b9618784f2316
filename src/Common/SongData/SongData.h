#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/InfoData/Csv.h"
#include "Common/SongData/bpmInformation.h"
#include "Common/System/Difficulty.h"

/// A song's pictures and its files on the device. `songName` is its file name. Nothing here downloads.
namespace olvex::SongData {

// Resource paths; empty when there is no such picture.
std::string GetJacket(std::string_view songName);
/// The song's own jacket when the difficulty has none.
std::string GetJacket(std::string_view songName, Difficulty eDiff);
std::string GetBanner(std::string_view songName, std::string_view bannerName);
std::string GetMaskBackground(std::string_view songName);
std::string GetMaskImages(std::string_view songName);

// `diff` is `Name(difficulty)` or a chart-lab chart's name. An unknown song or a missing file has no rows.
CsvTable GetNoteInfo(std::string_view songName, std::string_view diff);
CsvTable GetNotePosInfo(std::string_view songName, std::string_view diff);
CsvTable GetNoteWideInfo(std::string_view songName, std::string_view diff);
CsvTable GetDummyNotePosInfo(std::string_view songName, std::string_view diff);
CsvTable GetDummyNoteWideInfo(std::string_view songName, std::string_view diff);

/// The song's cue sheet.
std::optional<std::string> GetSongFileData(int songId);

/// The tempo in the song's profile or, without one, the changes in its tempo file. Empty when it has neither.
std::vector<bpmInformation> GetSongBpmData(int songId);

CsvTable ConvertCsvToList(std::string csvData);
CsvTable ConvertCsvToArray(std::string csvData);

}  // namespace olvex::SongData
