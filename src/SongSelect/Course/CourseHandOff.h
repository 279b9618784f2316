#pragma once

#include <optional>

#include "SongSelect/Course/CourseItemData.h"

namespace olvex {

/// One song of a course that is about to be played.
struct CourseStage {
  std::string songName;
  int songId = 0;
  Difficulty eDiff = Difficulty::Normal;
  float bpm = 0;
  float priset = 0;
  std::string special;
};

/// The title that clearing a random medley of that tier with that life earns.
std::string RandomMedleyAchieveId(int tier, int life);

/// One song, and one of its charts, of a random medley's tier. Nothing when the tier has no open chart.
std::optional<CourseStage> RandomSongSelect(int tier);

/// The course's songs, drawn anew for a random medley. Empty for a course that cannot be played: one that names a song
/// which is missing, or has other than three or four.
std::vector<CourseStage> StagesOf(const CourseItemData& course);

/// Fills the hand-offs once the stages' files are on the device. False when the first song cannot be started.
bool HandOverCourse(const CourseItemData& course, const std::vector<CourseStage>& stages, int randomLife);

}  // namespace olvex
