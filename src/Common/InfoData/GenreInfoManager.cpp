/*
 * Reads the folder lists of the select screens from built-in tables and hands them out by
 * language, guest play or medley event. ReadGenreInfo has to run before the getters have anything
 * to give. The open course folders are the exception: they come from the master sheet through
 * Grobal and are filtered on each call.
 */
#include "Common/InfoData/GenreInfoManager.h"

#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/ReadCSV.h"
#include "Common/System/Language.h"
#include "Common/System/Parse.h"
#include "Platform/Core/Log.h"

namespace olvex {

namespace {

GenreInfo::Classification ReadClassification(const std::string& letter) {
  // The size is checked first, so an empty cell never reaches letter[0] and ab is refused too.
  if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'f') {
    throw TableError(fmt::format("\"{}\" is not a folder kind from a to f", letter));
  }
  // The letters follow the enum order: a is AllSongs, c is Gene and f is SongSearch. A new kind
  // needs the range above widened.
  return static_cast<GenreInfo::Classification>(letter[0] - 'a');
}

}  // namespace

void GenreInfoManager::ReadGenreInfo() {
  japanese_ = ReadSongSelectGenreInfo("InfoDatas/GeneInfo");
  english_ = ReadSongSelectGenreInfo("InfoDatas/GeneInfoEng");
  guest_ = ReadSongSelectGenreInfo("InfoDatas/GuestGeneInfo");
  newDan_ = ReadMedleyGenreInfo("InfoDatas/NewDanInfo");
  for (const std::string_view name : MEDLEY_EVENT_NAMES) {
    // The map keeps only a view of the key. That holds because the names are static constants; a
    // key made from a temporary string would dangle.
    medleyEvents_[name] = ReadMedleyGenreInfo(fmt::format("InfoDatas/MedleyEventGene/{}", name));
  }
}

std::vector<GenreInfo> GenreInfoManager::ReadSongSelectGenreInfo(std::string_view resourcesPath) {
  return ReadCSV::ReadRecords(resourcesPath, ReadCSV::Header::Skip, [](const CsvRow& row) {
    return GenreInfo{row[0], row.Int(1), ReadClassification(row[2])};
  });
}

std::vector<MedleyGenreInfo> GenreInfoManager::ReadMedleyGenreInfo(std::string_view resourcesPath) {
  Log::Debug("{}", resourcesPath);
  return ReadCSV::ReadRecords(resourcesPath, ReadCSV::Header::Skip, [](const CsvRow& row) {
    // The third cell only decides isLife: a mention of NewDan or Life turns it on.
    return MedleyGenreInfo{row[0], row[1], Contains(row[2], "NewDan") || Contains(row[2], "Life"), row[3]};
  });
}

const std::vector<GenreInfo>& GenreInfoManager::GetSongSelectGenre() const {
  return LanguageManager::CurrentLanguage() == Language::Japanese ? japanese_ : english_;
}

std::vector<MedleyGenreInfo> GenreInfoManager::GetMedleyEventGenre(std::string_view medleyEventName) const {
  const auto found = medleyEvents_.find(medleyEventName);
  // An unknown event gives an empty list. Returning by value is what allows that, as there is no
  // stored list to refer to.
  return found == medleyEvents_.end() ? std::vector<MedleyGenreInfo>() : found->second;
}

std::vector<CourseGenreInfo> GenreInfoManager::GetMedleyGenre() {
  return Grobal::Instance().cCourseGeneInfoMgr.GetOpenCourseGeneInfo();
}

}  // namespace olvex
