/*
 * Checks the rules behind the song list: folder badges, the tempo caption, the way to a locked
 * chart, the sort orders and the limits of the speed and offset steps. Most tests are tables of
 * inputs and expected results. Those that touch saved settings or player records first create a
 * `TestDevice`, since that state is shared through statics and singletons.
 */
#include <gmock/gmock.h>

#include "Account/User/MyUserData.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/ySaveData.h"
#include "SongSelect/PlaySteps.h"
#include "SongSelect/SongList/GeneItemData.h"
#include "SongSelect/SongList/UnlockRoute.h"
#include "SongSelect/SongList/tSongSelectRearranging.h"
#include "Support/TestDevice.h"

namespace olvex {
namespace {

using testing::ElementsAre;

TEST(Folders, ABadgeIsWhatEveryChartHasReached) {
  struct Case {
    std::vector<SongPlayDataSetting> records;
    std::optional<Rank> rank;
    std::optional<Medal> medal;
    float average;
  };
  // The weakest chart decides rank and medal, while the average takes all charts: 995,000 and
  // 1,000,000 give 99.75. The last case averages 95, more than the 93.5 that goes with rank A, yet
  // has no rank because one chart is at 899,999.
  const Case cases[] = {
      {{}, {}, {}, 0},
      {{{1, 995'000, Medal::AllJust}, {2, 1'000'000, Medal::AllJust}}, Rank::SPlus, Medal::AllJust, 99.75f},
      {{{1, 995'000, Medal::AllJust}, {2, 994'999, Medal::FullCombo}}, Rank::S, Medal::FullCombo, 99.5f},
      {{{1, 970'000, Medal::ExHard}, {2, 900'000, Medal::Hard}}, Rank::A, Medal::Hard, 93.5f},
      {{{1, 1'000'000, Medal::AllJust}, {2, 899'999, Medal::Clear}}, {}, {}, 95},
  };
  for (const auto& [records, rank, medal, average] : cases) {
    const auto statistics = FolderStatistics::Of(records);
    EXPECT_EQ(statistics.FolderRank(), rank) << average;
    EXPECT_EQ(statistics.FolderStatus(), medal) << average;
    EXPECT_NEAR(statistics.Ach, average, 0.001);
  }
}

TEST(SongRows, FlagWordsBendTheTempoThatIsShown) {
  // The flag "bb" doubles 90.5 to 181. Text between two "bc" marks replaces the tempo, with its
  // dash turned into a line break, and a "bc" without a second one leaves the caption empty.
  const std::pair<const char*, const char*> cases[] = {
      {"", "90.5"}, {"bb", "181"}, {"bbbpmrt", "1962"}, {"Dlbc90-200bcMask", "90<br>200"}, {"bc90", ""}};
  for (const auto& [flags, caption] : cases) {
    EXPECT_EQ(ItemData::OfSong({.bpm = 90.5f, .special = flags}, Difficulty::Hard).BpmCaption(), caption) << flags;
  }
}

TEST(SongRows, ALockedChartLeadsToWhereItIsEarned) {
  struct Case {
    SongsInfo song;
    Difficulty eDiff;
    const char* caption;
    const char* scene;
  };
  // A song that the catalogue lacks is locked.
  const Case cases[] = {
      {{.isEventSong = true, .isPackSong = true}, Difficulty::Hard, "Event", "Event"},
      {{.isSaleSong = true}, Difficulty::Hard, "Song Sale", "Shop"},
      {{.isVsSelectSong = true, .isBossCourseSong = true}, Difficulty::Master, "VS Select", "VSSelect"},
      {{.isVsSelectSong = true, .isBossCourseSong = true}, Difficulty::Insanity, "Course", "MedleySelect"},
      {{}, Difficulty::Master, "DAN", "MedleySelect"},
      {{.isExTrack = true}, Difficulty::Master, "EX Track", ""},
      {{.songId = 227, .isEventSong = true}, Difficulty::Normal, "?????", ""},
      {{.songId = 259, .isEventSong = true}, Difficulty::Insanity, "Event", "DromelPlay"},
  };
  // Each case is copied because the chart under test has to be marked as existing first. The same
  // song can lead to different places by difficulty: the one with both VS and boss flags goes to
  // "VSSelect" for Master and "MedleySelect" for Insanity.
  for (Case test : cases) {
    test.song.existsChart[test.eDiff] = true;
    const UnlockRoute route = UnlockRoute::Of(ItemData::OfSong(test.song, test.eDiff));
    EXPECT_EQ(route.caption, test.caption);
    EXPECT_EQ(route.scene, test.scene) << test.caption;
  }
  // Here the chart is not marked as existing, so even an event song gets no caption.
  EXPECT_EQ(UnlockRoute::Of(ItemData::OfSong({.isEventSong = true}, Difficulty::Hard)).caption, "");
}

TEST(SongOrders, TiesKeepTheirOrderInBothDirectionsAndEachEntryHasItsOwnDifficulty) {
  using namespace tSongSelectRearranging;
  const test::TestDevice device;
  // Song 1 has its high score on Hard, but its entry in the list does not ask for Hard, so it must
  // sort as unplayed. Song 5 does ask for Hard and is sorted by its score of 5.
  MyUserData::cUser().cSongPlayDataMgr.SetPlayFabUserData({
      {"0202_SongScore_Regular_Master",
       {R"([{"SongID":2,"Score":990000,"Medal":1},{"SongID":4,"Score":990000,"Medal":4}])"}},
      {"0201_SongScore_Regular_Hard", {R"([{"SongID":1,"Score":999999,"Medal":5},{"SongID":5,"Score":5,"Medal":2}])"}},
  });
  const std::vector<SongsInfo> songs{{.songId = 1, .displayName = "beta"},
                                     {.songId = 2, .displayName = "Alpha"},
                                     {.songId = 3, .displayName = "Gamma"},
                                     {.songId = 4, .displayName = "beta"},
                                     {.filterDifficulty = Difficulty::Hard, .songId = 5, .displayName = "Écho"}};
  const auto ids = [](const std::vector<SongsInfo>& list) {
    std::string digits;
    for (const SongsInfo& song : list) digits += std::to_string(song.songId);
    return digits;
  };
  // Songs 2 and 4 tie at 990,000, then comes 5, then the unplayed 1 and 3. Ascending order is not
  // this list reversed, since 1 stays before 3 and 2 before 4.
  EXPECT_EQ(ids(SongsInfoOrder(songs, SortType::Score, true)), "24513");
  EXPECT_EQ(ids(SongsInfoOrder(songs, SortType::Score, false)), "13524");
  EXPECT_EQ(ids(SongsInfoOrder(songs, SortType::Medal, true)), "45213");
  // Neither case nor accents count: "Alpha", both "beta", "Écho", "Gamma".
  EXPECT_EQ(ids(OrderBySongName(songs, false)), "21453");
  EXPECT_EQ(ids(OrderBySongName(songs, true)), "35142");
}

TEST(PlaySteps, AStepPastEitherEndIsRefused) {
  const test::TestDevice device;
  float speed = 29.5f;
  // The first step reaches the limit of 30, so the second has nowhere to go.
  EXPECT_TRUE(PlaySteps::StepSpeed(speed, true, 30));
  EXPECT_FALSE(PlaySteps::StepSpeed(speed, true, 30));
  EXPECT_EQ(PlaySteps::SpeedText(ySaveData::LoadNotesSpeed()), "27.0");
  ySaveData::SaveNotesSpeed(4);
  EXPECT_FALSE(PlaySteps::StepSavedSpeed(false));

  std::vector<std::string> offsets;
  for (const bool up : {true, false}) {
    for (const float start : {7.98f, -7.98f}) {
      Ssv3PlayerPlefs::SaveSongPriset(start, "Song");
      PlaySteps::StepSongOffset("Song", up);
      offsets.push_back(PlaySteps::SongOffsetText("Song"));
    }
  }
  // A step is 0.05. From 7.98 upwards it would pass 8, so the offset stays, while from -7.98 it
  // moves to -7.93.
  EXPECT_THAT(offsets, ElementsAre("7.98", "-7.93", "7.93", "-7.98"));

  // Steps summed from 0 must still land on either end, not one short of it.
  offsets.clear();
  for (const bool up : {true, false}) {
    Ssv3PlayerPlefs::SaveSongPriset(0, "Song");
    // 160 steps cover the way to 8, and the last ten must be refused.
    for (int i = 0; i < 170; ++i) PlaySteps::StepSongOffset("Song", up);
    offsets.push_back(PlaySteps::SongOffsetText("Song"));
  }
  EXPECT_THAT(offsets, ElementsAre("8.00", "-8.00"));
}

}  // namespace
}  // namespace olvex
