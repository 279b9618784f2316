/*
 * Loads the event sheet, filters it for the screens and resolves unlock names to charts. Rows are
 * converted by column position, and a cell that does not fit throws. Resolving a name looks in the
 * song catalogue held by Grobal, so that has to be loaded first.
 */
#include "Common/InfoData/EventInfoManager.h"

#include <array>
#include <utility>

#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/Parse.h"

namespace olvex {

namespace {

constexpr std::array<std::pair<std::string_view, Difficulty>, 3> kSuffixes{
    {{"Nor", Difficulty::Normal}, {"Har", Difficulty::Hard}, {"Ins", Difficulty::Insanity}}};

EventInfo ReadEvent(const CsvRow& row) {
  return {.eventId = row.Int(0),
          .eventName = row[1],
          .songName = row[2],
          .diff = row[3],
          .unlockSongName = row[4],
          .level = row.Int(5),
          .gaugeLevel = row.Int(6),
          .cost = row.Int(7),
          .prerequisites = row[8],
          .bannerName = row[9],
          .timeLimit = row[10],
          .release = row.Bool(11),
          .isChallenge = row.Bool(12),
          .releaseType = EventInfo::ReadReleaseType(row, 13)};
}

}  // namespace

EventInfo::ReleaseType EventInfo::ReadReleaseType(const CsvRow& row, std::size_t column) {
  // The names must keep the order of ReleaseType, since the index is cast to it. Both
  // CasualRevival and 2 give CasualRevival.
  constexpr std::array kNames{"MainRelease", "ChallengeRevival", "CasualRevival", "TimeMachine", "Secret"};
  for (int i = 0; i < std::ssize(kNames); ++i) {
    if (row[column] == kNames[i] || ParseInt(row[column]) == i) return static_cast<ReleaseType>(i);
  }
  throw TableError(fmt::format("\"{}\" is not a release type", row[column]));
}

Task<bool> EventInfoManager::ReadEventInfoAsync() {
  return GoogleSpreadsheet::ReadInfoTable(SHEET_NAME, &cEventInfoList, ReadEvent, [](const CsvRow& row) {
    return fmt::format("イベント情報ファイルの読み込み失敗{}", row.line - 1);
  });
}

std::vector<EventInfo> EventInfoManager::GetOpenEventInfo() const {
  // The date itself is not compared here; a timeLimit that parses as a number is enough.
  return Filter(cEventInfoList, [](const EventInfo& event) { return event.release && ParseInt(event.timeLimit); });
}

std::vector<EventInfo> EventInfoManager::GetDisplayEventInfo() const {
  return Filter(cEventInfoList,
                [](const EventInfo& event) { return event.releaseType != EventInfo::ReleaseType::Secret; });
}

UnlockTarget EventInfoManager::AnalysisUnlockSongName(std::string_view unlockSongName) {
  UnlockTarget target{.songName = std::string(unlockSongName)};
  for (const auto& [suffix, eDiff] : kSuffixes) {
    // The size check keeps a name that is nothing but a suffix, such as Nor, as a Master song.
    // Matching against the untrimmed name takes off one suffix at most: SkyHarNor becomes SkyHar
    // on Normal.
    if (unlockSongName.size() <= suffix.size() || !unlockSongName.ends_with(suffix)) continue;
    target.songName.resize(unlockSongName.size() - suffix.size());
    target.eDiff = eDiff;
  }
  // If the song is unknown, the trimmed name and the difficulty are still returned, with found
  // left false.
  if (const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(target.songName)) {
    target.found = true;
    target.songId = song->songId;
  }
  return target;
}

}  // namespace olvex
