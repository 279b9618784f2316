#pragma once

#include <string>
#include <vector>

#include "Common/Image/DifficultyAppearance.h"
#include "Common/InfoData/MedleyInfo.h"
#include "Common/System/Medal.h"
#include "Common/System/Rank.h"

namespace olvex {

/// One row of the course list: a medley, a DAN course or a random medley.
struct CourseItemData {
  enum class Kind { Medley, Dan, Random };

  struct Song {
    std::string title;
    std::string jacket;
    DifficultyAppearance appearance;
  };

  explicit CourseItemData(const MedleyInfo& course);
  explicit CourseItemData(const DanInfo& course);

  Kind kind;
  std::string MedleyName;
  int medleyId;
  /// A medley's level, a DAN grade or a random medley's tier.
  int MedleyDifficult;
  int Cost;
  std::vector<Song> songs;
  /// The picture behind the screen while this row is selected.
  std::string backdrop;
  /// The song whose jacket stands for the course on its leaderboard.
  std::string rankingSong;
  int Score = 0;
  Medal Status = Medal::None;

  /// Whichever of the two the row was made from.
  MedleyInfo medley;
  DanInfo dan;

  bool IsLocked() const { return kind == Kind::Random && dan.isLock; }
  /// By the thresholds of three songs, however many it has.
  Rank GetRank() const;
  std::string_view StatusText() const;
  /// The picture of a medley's reward, or empty.
  std::string RewardIcon() const;

 private:
  void ReadRecord();
};

using Ms2ItemData = CourseItemData;
using DANSelectItemData = CourseItemData;

}  // namespace olvex
