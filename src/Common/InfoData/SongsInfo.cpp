/*
 * Builds a song from a sheet row and answers which of its charts exist, fall into a level folder
 * or need unlocking. `FromRow` derives the tag flags and `existsChart` from other fields, so a
 * later change to `sortTag` or `diffLevel` does not reach them.
 */
#include "Common/InfoData/SongsInfo.h"

#include "Common/System/Find.h"
#include "Common/System/Parse.h"
#include "Common/System/tLevelConverters.h"

namespace olvex {

namespace {

// One tag text can set several flags: "BSEV" marks an event song, a VS song and a boss course
// song. "EVEX" contains "EV" too, so it is ruled out explicitly for event songs.
void SetFlagsFromTag(SongsInfo& song) {
  const auto has = [&](std::string_view tag) { return Contains(song.sortTag, tag); };
  song.isRecommendedSong = has("RC");
  song.isFreePlaySong = has("NL");
  song.isEventSong = has("EV") && !has("EVEX");
  song.isCourseSong = has("CO");
  song.isVsSelectSong = has("BS");
  song.isBossCourseSong = song.sortTag == "BSEV";
  song.isPackSong = has("BL");
  song.isSaleSong = has("SL");
  song.isSecretSong = has("SE");
  song.isExTrack = has("EVEX");
}

template <class Test>
std::vector<Difficulty> DifficultiesWhere(Test test) {
  return Filter(std::vector(kDifficulties.begin(), kDifficulties.end()), test);
}

}  // namespace

SongsInfo SongsInfo::FromRow(const CsvRow& row) {
  // The first two difficulties have no chart creator in the sheet, and column 14 is not read.
  SongsInfo song{.songName = row[0],
                 .composer = row[1],
                 .illustrator = row[2],
                 .chartCreator = {"", "", row[3], row[4]},
                 .bpm = row.Float(5),
                 .songPlayer = row.Int(6),
                 .diffLevel = {row.Int(7), row.Int(8), row.Int(9), row.Int(10)},
                 .special = row[11],
                 .startPreviewTime = row.Float(12),
                 .decisionPreset = row.Float(13),
                 .songId = row.Int(15),
                 .sortTag = row[16],
                 .displayName = row[17],
                 .isRelease = row.Bool(18)};
  SetFlagsFromTag(song);
  // A chart of unknown level still counts as existing.
  for (const Difficulty eDiff : kDifficulties) song.existsChart[eDiff] = song.diffLevel[eDiff] != kNoChartLevel;
  return song;
}

std::vector<Difficulty> SongsInfo::GetExistsDifficulty() const {
  return DifficultiesWhere([this](Difficulty eDiff) { return existsChart[eDiff]; });
}

std::vector<Difficulty> SongsInfo::DifficultiesInBand(int level) const {
  // Both ends belong to the folder: 120 covers 120 to 129, and 130 covers 130 to 134.
  const int top = level + (level < kFirstSplitLevel ? 9 : 4);
  return DifficultiesWhere([&](Difficulty eDiff) { return diffLevel[eDiff] >= level && diffLevel[eDiff] <= top; });
}

// With code 0, an event song is closed from Master up and any other song at every difficulty. With
// code 1, "insLock" closes Insanity alone and replaces the event rule, so Master stays open;
// without it, event songs are closed from Master up. Other codes close nothing.
bool SongsInfo::NeedsUnlock(Difficulty eDiff) const {
  const bool isUpper = eDiff >= Difficulty::Master;
  if (songPlayer == 0) return !isEventSong || isUpper;
  if (songPlayer != 1) return false;
  return Contains(special, "insLock") ? eDiff == Difficulty::Insanity : isEventSong && isUpper;
}

}  // namespace olvex
