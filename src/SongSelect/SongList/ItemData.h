#pragma once

#include <limits>
#include <string>

#include "Common/Image/DifficultyAppearance.h"
#include "Common/InfoData/ChartLabManager.h"
#include "Common/InfoData/SongsInfo.h"
#include "Common/System/Medal.h"

namespace olvex {

/// One difficulty of a row of the song list.
struct Ssv3ChartData {
  /// Why a chart is locked, which is also where it can be earned.
  enum class DiffLock { None, Event, ExTrack, VsSelect, Pack, DAN, Sale, Course, BossCourse, Secret };

  int diffLevel = 0;
  /// Rich text.
  std::string displayDiffLevel;
  int score = 0;
  Medal eMedal = Medal::None;
  DiffLock eDiffLock = DiffLock::None;
  std::string chartCreator;
  bool existsPlayChart = false;

  bool IsPlayable() const { return existsPlayChart && eDiffLock == DiffLock::None; }
};

/// A row of the song list.
struct ItemData {
  enum class ItemType { Normal, ChartLab, ExTrack };

  static constexpr int kSecretSongId = 227;

  ItemType eItemType = ItemType::Normal;
  int SongId = 0;
  /// The key of its scores: the song's id, or a chart-lab chart's own.
  int ChartId = 0;
  Difficulty eSelectedDifficulty = Difficulty::Normal;
  std::string SongName;
  std::string DisplaySongName;
  std::string ComposerName;
  std::string Illustrator;
  /// As shown, which the flag words may bend.
  float Bpm = 0;
  PerDifficulty<Ssv3ChartData> cChartData;
  float PreviewTime = 0;
  /// Flag words.
  std::string Ex;
  std::string ClTitle = "n";
  /// How far an EX track's mission has come.
  int ExPoint = std::numeric_limits<int>::max();

  // Each with the player's records and locks.
  static ItemData OfSong(const SongsInfo& song, Difficulty eDiff);
  static ItemData OfExTrack(const SongsInfo& song, Difficulty eDiff);
  static ItemData OfChartLab(const ChartLabInfo& chart);

  /// A chart-lab row has only its Master chart, whatever is selected.
  Difficulty ShownDifficulty() const { return IsChartLab() ? Difficulty::Master : eSelectedDifficulty; }
  const Ssv3ChartData& GetSelectedChartData() const { return cChartData[eSelectedDifficulty]; }
  const Ssv3ChartData& ShownChart() const { return cChartData[ShownDifficulty()]; }
  bool IsChartLab() const { return eItemType == ItemType::ChartLab; }
  /// The secret song, until the player may play its Master chart.
  bool IsHiddenSong() const;
  /// Nothing may give away what it is.
  bool IsSecret() const;
  /// Master and Insanity charts have a leaderboard, which would give a secret away.
  bool HasRanking() const { return ShownDifficulty() >= Difficulty::Master && !IsSecret(); }
  /// `text`, or question marks for a secret.
  std::string_view Veiled(std::string_view text) const { return IsSecret() ? "?????" : text; }

  std::string JacketImage() const;
  /// The selected difficulty's own jacket, where the song has such.
  std::string ChartJacket() const;
  /// Rich text.
  std::string BpmCaption() const;
  DifficultyAppearance Appearance() const;
};

}  // namespace olvex
