/*
 * Turns catalogue songs and chart-lab charts into rows for the song list, joined with the player's
 * scores, medals and locks. The three factories start from RowOf and then fill in the chart data
 * for each difficulty. The methods below them work out what a row may show: jacket and tempo both
 * ask IsSecret first, so that a locked secret song does not give itself away.
 */
#include "SongSelect/SongList/ItemData.h"

#include <fmt/format.h>

#include "Account/User/MyUserData.h"
#include "Common/SongData/SongData.h"
#include "Common/System/tLevelConverters.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

using DiffLock = Ssv3ChartData::DiffLock;

float ShownBpm(float bpm, std::string_view ex) {
  // This has to come before the doubling, as it replaces the tempo whatever the song's own value
  // is. With "bb", 90 is shown as 180.
  if (Contains(ex, "bpmrt")) return 1962;
  return Contains(ex, "bb") ? bpm * 2 : bpm;
}

DiffLock LockOf(const SongsInfo& song, Difficulty eDiff) {
  constexpr std::pair<bool SongsInfo::*, DiffLock> kReasons[] = {
      {&SongsInfo::isBossCourseSong, DiffLock::BossCourse},
      {&SongsInfo::isCourseSong, DiffLock::Course},
      {&SongsInfo::isSecretSong, DiffLock::Secret},
      {&SongsInfo::isEventSong, DiffLock::Event},
      {&SongsInfo::isPackSong, DiffLock::Pack},
      {&SongsInfo::isVsSelectSong, DiffLock::VsSelect},
      {&SongsInfo::isExTrack, DiffLock::ExTrack},
      {&SongsInfo::isSaleSong, DiffLock::Sale},
  };
  // A chart the player may play has no lock, whatever flags its song carries.
  if (MyUserData::cUser().cSongPlayCheck.IsSongPlay(song.songId, eDiff)) return DiffLock::None;
  // The first flag that is set wins, so a song that is both an event and a pack song is locked as
  // Event. With none set, the lock is DAN.
  for (const auto& [flag, lock] : kReasons) {
    if (song.*flag) return lock;
  }
  return DiffLock::DAN;
}

Ssv3ChartData GetSongsInfoDifficultyData(const SongsInfo& song, Difficulty eDiff) {
  const auto record = MyUserData::cUser().cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Regular, eDiff, song.songId);
  return {
      .diffLevel = song.diffLevel[eDiff],
      .displayDiffLevel = tLevelConverters::LevelText(song.diffLevel[eDiff]),
      .score = record.Score,
      .eMedal = record.Medal,
      .eDiffLock = LockOf(song, eDiff),
      .chartCreator = song.chartCreator[eDiff],
      .existsPlayChart = song.existsChart[eDiff],
  };
}

Ssv3ChartData GetChartLabInfoDifficultyData(const ChartLabInfo& chart, Difficulty eDiff) {
  const std::optional<int> level = chart.diffLevel[eDiff];
  // A difficulty without a level keeps the default chart data.
  if (!level) return {};
  const auto& records = MyUserData::cUser().cSongPlayDataMgr;
  const auto record = records.GetSongPlayData(SongPlayMode::ChartLab, eDiff, chart.chartLabId);
  return {
      .diffLevel = *level,
      .displayDiffLevel = chart.chartName,
      .score = record.Score,
      .eMedal = record.Medal,
      .chartCreator = chart.chartCreator,
      .existsPlayChart = eDiff == Difficulty::Master,
  };
}

/// What a song and a chart-lab chart both tell.
ItemData RowOf(const auto& info, const std::string& songName) {
  // ChartId starts out as the song's id; OfChartLab replaces it with the chart's own.
  return {
      .SongId = info.songId,
      .ChartId = info.songId,
      .SongName = songName,
      .DisplaySongName = info.displayName,
      .ComposerName = info.composer,
      .Illustrator = info.illustrator,
      .Bpm = ShownBpm(info.bpm, info.special),
      .PreviewTime = info.startPreviewTime,
      .Ex = info.special,
  };
}

}  // namespace

ItemData ItemData::OfSong(const SongsInfo& song, Difficulty eDiff) {
  ItemData row = RowOf(song, song.songName);
  row.eSelectedDifficulty = eDiff;
  for (const Difficulty each : kDifficulties) row.cChartData[each] = GetSongsInfoDifficultyData(song, each);
  return row;
}

// Builds an ordinary row and then overwrites the lock on every difficulty, so the reasons LockOf
// found do not count here. What decides is whether the player's Ex count is at its maximum.
ItemData ItemData::OfExTrack(const SongsInfo& song, Difficulty eDiff) {
  const UserController& user = MyUserData::cUser();
  ItemData row = OfSong(song, eDiff);
  row.eItemType = ItemType::ExTrack;
  row.ExPoint = user.cMissionDataMgr.GetMissionData(song.songName).Progress;
  for (Ssv3ChartData& chart : row.cChartData.values) {
    chart.eDiffLock = user.cPlayerDataMgr.IsMaxExCount() ? DiffLock::None : DiffLock::ExTrack;
  }
  return row;
}

ItemData ItemData::OfChartLab(const ChartLabInfo& chart) {
  ItemData row = RowOf(chart, chart.songFileId);
  row.eItemType = ItemType::ChartLab;
  row.ChartId = chart.chartLabId;
  // Master is the one difficulty whose chart-lab data is marked as having a chart to play.
  row.eSelectedDifficulty = Difficulty::Master;
  row.ClTitle = chart.chartName;
  for (const Difficulty each : kDifficulties) row.cChartData[each] = GetChartLabInfoDifficultyData(chart, each);
  return row;
}

bool ItemData::IsHiddenSong() const {
  // Playing rights for Master decide this, whichever difficulty is selected.
  return SongId == kSecretSongId && !MyUserData::cUser().cSongPlayCheck.IsSongPlay(SongId, Difficulty::Master);
}

bool ItemData::IsSecret() const {
  // For other songs the selected difficulty decides, and a secret lock on a chart that does not
  // exist hides nothing.
  return IsHiddenSong() || (ShownChart().existsPlayChart && ShownChart().eDiffLock == DiffLock::Secret);
}

std::string ItemData::JacketImage() const { return SongData::GetJacket(IsSecret() ? "Secret" : SongName); }

std::string ItemData::ChartJacket() const {
  // Normal uses the song's common jacket even when the song has separate ones, and a secret row
  // keeps the secret jacket.
  const bool hasOwn = Contains(Ex, "Djac") && eSelectedDifficulty != Difficulty::Normal && !IsSecret();
  return hasOwn ? SongData::GetJacket(SongName, eSelectedDifficulty) : JacketImage();
}

std::string ItemData::BpmCaption() const {
  constexpr std::string_view kMark = "bc";
  if (IsSecret()) return "???";
  const size_t open = Ex.find(kMark);
  if (open == Ex.npos) return FormatNumber(Bpm, "0.####");
  // The caption is the text between two marks, one line for each part: "bc120-180bc" gives 120 and
  // 180 on separate lines. Without a mark the row's Bpm is shown, and a mark that is never closed
  // gives an empty caption.
  const size_t start = open + kMark.size();
  const size_t close = Ex.find(kMark, start);
  if (close == Ex.npos) return {};
  return fmt::format("{}", fmt::join(Split(std::string_view(Ex).substr(start, close - start), '-'), "<br>"));
}

DifficultyAppearance ItemData::Appearance() const {
  // Chart-lab rows always show their own label in green, although their selected difficulty is
  // Master.
  if (IsChartLab()) return {DifficultyAppearance::DIFF_TEXT_CHARTLAB, Color{0, 1, 0}};
  return DifficultyAppearance::GetAppearanceSetting(eSelectedDifficulty, Ex);
}

}  // namespace olvex
