/*
 * Checks how many stages a course yields from its five song places, and how the last day of a
 * folder is written.
 */
#include <gtest/gtest.h>

#include "Common/InfoData/Grobal.h"
#include "SongSelect/Course/CourseHandOff.h"
#include "SongSelect/TimeLimit.h"
#include "Support/TestDevice.h"

namespace olvex {
namespace {

TEST(Courses, OnlyThreeOrFourSongsThatAllExistCanBeStarted) {
  const test::TestDevice device;
  Grobal::Instance().cSongsInfoMgr.SetSongs({{.songName = "One", .songId = 1}});
  // Only song 1 is in the catalogue and "n" fills an unused place. The unknown song 9 therefore
  // spoils its whole course: the answer is 0 stages, not the two that remain.
  const std::pair<std::array<const char*, 5>, size_t> cases[] = {
      {{"1", "1", "1", "n", "n"}, 3}, {{"1", "1", "1", "1", "n"}, 4}, {{"1", "1", "1", "1", "1"}, 0},
      {{"1", "1", "n", "n", "n"}, 0}, {{"1", "9", "1", "n", "n"}, 0},
  };
  for (const auto& [songs, stages] : cases) {
    DanInfo course{.medleyDiffLevel = 1};
    for (size_t i = 0; i < songs.size(); ++i) course.medleySongs[i].songFileName = songs[i];
    EXPECT_EQ(StagesOf(CourseItemData(course)).size(), stages) << testing::PrintToString(songs);
  }
}

TEST(Courses, AFolderShowsItsLastDayEvenWhenTheSheetDroppedAZero) {
  EXPECT_EQ(TimeLimitText("0331"), "～03/31");
  EXPECT_EQ(TimeLimitText("331"), "～03/31");
  EXPECT_EQ(TimeLimitText(""), "");
}

}  // namespace
}  // namespace olvex
