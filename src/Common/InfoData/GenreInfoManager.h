#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/InfoData/CourseGeneInfoManager.h"

namespace olvex {

/// A folder of the song select.
struct GenreInfo {
  enum class Classification { AllSongs, Lv, Gene, ChartLab, ExTrack, SongSearch };

  std::string genreName;
  /// Picks its songs: a fixed number for a flag list, or the lowest level of a level folder.
  int tag = 0;
  Classification eClassification = Classification::AllSongs;
};

/// A folder of the course select, from a built-in table.
struct MedleyGenreInfo {
  std::string genreName;
  std::string medleyFileName;
  bool isLife = false;
  std::string unlockId;
};

/// The folder lists of the select screens.
class GenreInfoManager {
 public:
  static constexpr std::array<std::string_view, 4> MEDLEY_EVENT_NAMES{"Tolvine", "Brimwald", "Harvex", "Quarnell"};

  void ReadGenreInfo();
  static std::vector<GenreInfo> ReadSongSelectGenreInfo(std::string_view resourcesPath);
  static std::vector<MedleyGenreInfo> ReadMedleyGenreInfo(std::string_view resourcesPath);

  /// In Japanese for Japanese, and in English for every other language.
  const std::vector<GenreInfo>& GetSongSelectGenre() const;
  const std::vector<GenreInfo>& GetGuestSongSelectGenre() const { return guest_; }
  const std::vector<MedleyGenreInfo>& GetNewDanGenre() const { return newDan_; }
  std::vector<MedleyGenreInfo> GetMedleyEventGenre(std::string_view medleyEventName) const;
  /// The course folders of the master sheet that are open.
  static std::vector<CourseGenreInfo> GetMedleyGenre();

 private:
  std::vector<GenreInfo> japanese_;
  std::vector<GenreInfo> english_;
  std::vector<GenreInfo> guest_;
  std::vector<MedleyGenreInfo> newDan_;
  std::map<std::string_view, std::vector<MedleyGenreInfo>> medleyEvents_;
};

}  // namespace olvex
