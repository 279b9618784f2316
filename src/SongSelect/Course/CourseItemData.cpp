/*
 * Turns a course definition into a list row with its songs, pictures and the player's record. Both
 * constructors build each song through Describe, take the backdrop from the songs built, and
 * finish with ReadRecord, which looks the record up by medleyId. Rank, status text and reward
 * picture are worked out on request from the stored fields.
 */
#include "SongSelect/Course/CourseItemData.h"

#include "Account/User/MyUserData.h"
#include "Common/Image/IconInfoManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Common/System/Parse.h"

namespace olvex {
namespace {

constexpr int kFirstRandomTier = 100;
constexpr int kRavageNumber = 5;
constexpr const char* kRandomJacket = "SongDatas/Random/Jacket";

CourseItemData::Song Describe(const MedleySongData& slot, const SongsInfo* song, std::string_view fileName,
                              bool readsFlags) {
  // Level 5 is enough by itself. Level 3 counts only when the caller reads flags and the song's
  // special text contains "Rav"; medley rows pass false, so there only the level decides.
  const bool isRavage =
      slot.diffLevel == kRavageNumber || (readsFlags && slot.diffLevel == 3 && song && Contains(song->special, "Rav"));
  const std::string jacket = SongData::GetJacket(fileName);
  return {song ? song->displayName : "?????", jacket.empty() ? kRandomJacket : jacket,
          DifficultyAppearance::GetAppearanceSetting(slot.GetDifficulty(), isRavage ? "Rav" : "")};
}

}  // namespace

CourseItemData::CourseItemData(const MedleyInfo& course)
    : kind(Kind::Medley),
      MedleyName(course.medleyName),
      medleyId(course.medleyId),
      MedleyDifficult(course.medleyDiffLevel),
      Cost(course.cost),
      rankingSong(course.medleySongs.back().songFileName),
      medley(course) {
  // The list must hold at least one song, since back() is used on it above and on songs below.
  for (const MedleySongData& slot : course.medleySongs) {
    songs.push_back(
        Describe(slot, Grobal::Instance().cSongsInfoMgr.FindSongsInfo(slot.songFileName), slot.songFileName, false));
  }
  backdrop = songs.back().jacket;
  ReadRecord();
}

CourseItemData::CourseItemData(const DanInfo& course)
    : kind(course.medleyDiffLevel >= kFirstRandomTier ? Kind::Random : Kind::Dan),
      MedleyName(course.medleyName),
      medleyId(course.medleyId),
      MedleyDifficult(course.medleyDiffLevel),
      Cost(course.cost),
      dan(course) {
  for (const MedleySongData& slot : course.medleySongs) {
    // The first empty slot ends the course, and whatever follows it is ignored.
    if (slot.IsEmpty()) break;
    // The file name holds a song id here; text that is not a number is looked up as -1.
    const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(ParseInt(slot.songFileName).value_or(-1));
    // Overwritten on each pass, so the last song stands for the course on its leaderboard.
    rankingSong = song ? song->songName : "Random";
    songs.push_back(Describe(slot, song, rankingSong, true));
  }
  backdrop = songs.empty() ? "" : songs.front().jacket;
  ReadRecord();
}

void CourseItemData::ReadRecord() {
  const auto record =
      MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Medley, Difficulty::Master, medleyId);
  Score = record.Score;
  Status = record.Medal;
}

Rank CourseItemData::GetRank() const {
  constexpr std::pair<int, Rank> kFloors[] = {{2'970'000, Rank::S}, {2'910'000, Rank::AAA}, {2'850'000, Rank::AA},
                                              {2'700'000, Rank::A}, {2'400'000, Rank::B},   {2'100'000, Rank::C}};
  // Floors run from high to low and the first one reached wins: 2,900,000 misses S and AAA and
  // gives AA.
  for (const auto& [floor, rank] : kFloors) {
    if (Score >= floor) return rank;
  }
  return Rank::N;
}

std::string_view CourseItemData::StatusText() const {
  switch (Status) {
    case Medal::Clear:
      return "Medley Clear";
    case Medal::Hard:
      return kind == Kind::Medley ? "" : "Gold Clear";
    case Medal::FullCombo:
      return "Full Combo";
    case Medal::AllJust:
      return "All Just";
    default:
      return "";
  }
}

std::string CourseItemData::RewardIcon() const {
  if (kind != Kind::Medley || medley.iconId == "n") return "";
  return medley.iconId == "LastSongUnlock" ? songs.back().jacket : IconInfoManager::GetIcon(medley.iconId);
}

}  // namespace olvex
