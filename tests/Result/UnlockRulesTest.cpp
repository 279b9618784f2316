/*
 * Checks the rules that decide which titles and charts are unlocked, through their functions and
 * without loading a result scene. `UnlockCode` judges one play against a title's code,
 * `tAchieveList` builds the catalogue from the table and the user's stored medals, and
 * `SongUnlock` turns an unlock name into charts. The catalogue is not updated by a save, so it has
 * to be built again before it is read.
 */
#include "Account/Achieve/UnlockCode.h"
#include "Account/Achieve/tAchieveList.h"
#include "Common/InfoData/Grobal.h"
#include "Result/ResultFixture.h"
#include "Result/Unlock/SongUnlock.h"

namespace olvex::test {
namespace {

using enum Difficulty;
using Unlocks = ResultFixture;

TEST(UnlockCode, IsEarnedOnlyByItsOwnChartAndCondition) {
  struct Case {
    const char* code;
    int score;
    RhythmJudge judge;
    Medal medal;
    bool earned;
  };
  // A code joins a condition, a song and a chart, and all three must fit. "Alpha2" is there
  // because it begins with the song's name. The scores sit on the limit, as with 899,999 and
  // 900,000 for "ra". A better medal satisfies "fc" but a lesser one never satisfies "aj", and no
  // play earns "sp".
  const Case cases[] = {
      {"pl_Alpha_Mas", 0, {}, Medal::None, true},
      {"pl_Alpha2_Mas", 0, {}, Medal::None, false},
      {"pl_Alpha_Har", 0, {}, Medal::None, false},
      {"rs_Alpha2_Mas", 1'000'000, {}, Medal::None, false},
      {"ra_Alpha_Mas", 899'999, {}, Medal::None, false},
      {"ra_Alpha_Mas", 900'000, {}, Medal::None, true},
      {"rs_Alpha_Mas", 989'999, {}, Medal::None, false},
      {"1g_Alpha_Mas", 0, {.Good = 1}, Medal::None, true},
      {"1g_Alpha_Mas", 0, {.Good = 1, .Ok = 1}, Medal::None, false},
      {"1m_Alpha_Mas", 0, {.Good = 5, .Miss = 1}, Medal::None, true},
      {"1m_Alpha_Mas", 0, {.Miss = 2}, Medal::None, false},
      {"fc_Alpha_Mas", 0, {}, Medal::ExHard, false},
      {"fc_Alpha_Mas", 0, {}, Medal::AllJust, true},
      {"aj_Alpha_Mas", 0, {}, Medal::FullCombo, false},
      {"sp_Alpha_Mas", 1'000'000, {}, Medal::AllJust, false},
      {"aj_Mas", 0, {}, Medal::AllJust, false},
      {"", 0, {}, Medal::AllJust, false},
  };
  for (const Case& it : cases) {
    const RhythmResult play{.score = it.score, .cJudge = it.judge};
    EXPECT_EQ(UnlockCode(it.code).IsEarnedBy("Alpha", "Master", play, it.medal), it.earned) << it.code;
  }
}

TEST_F(Unlocks, TheCatalogueFollowsTheStoredMedals) {
  LogIn();
  Grobal::Instance().cAchieveInfoMgr.cAchieveInfoList = {
      {"mr_Random-100_1", "Hundred", 1, "sp", 1},
      {"mr_Random-1_3", "One", 3, "sp", 0},
      {"aj_hard", "Hard", 2, "aj_FirstLight_Har", 0},
      {"aj_lost", "Lost", 2, "aj_NoSuchCourse_Med", 0},
  };
  const auto allJust = [this](int songId) {
    Store(User().SaveScore(songId, 1'000'000, Hard, SongPlayMode::Regular, Medal::AllJust, false, 1));
    tAchieveList::GetAcheveList();
  };
  // Nine songs are one short of the title for ten, so the tenth save is what must unlock it.
  for (int songId = 1; songId <= 9; ++songId) allJust(songId);
  EXPECT_FALSE(tAchieveList::Find("jc_Hard_2")->IsUnlock);
  allJust(10);

  std::vector<std::string> listed;
  for (const AchieveData* row : tAchieveList::achieveDisplayListDatas) {
    // The displayed rows point at the catalogue's own elements, each at its `AchieveIndex`, and
    // are not copies.
    EXPECT_EQ(row, &tAchieveList::achieveDatas.at(row->AchieveIndex));
    if (!row->AchieveID.starts_with("sn_")) listed.push_back(row->AchieveStr);
  }
  EXPECT_THAT(listed, testing::ElementsAre("Nice to meet you!", "HARD AJ 10", "Hundred", "Hard"));
  EXPECT_TRUE(tAchieveList::Find("sn_First Light_2")->IsUnlock);
  // A plain substring search would stop at "Random-100", which comes first in the table. The
  // number must match as a whole, so "Random-10" finds nothing.
  EXPECT_EQ(tAchieveList::FindContaining("Random-1")->AchieveStr, "One");
  EXPECT_EQ(tAchieveList::FindContaining("Random-10"), nullptr);
}

TEST_F(Unlocks, AnUnlockNameStandsForItsCharts) {
  // "Ins" names one chart, while "MaU" and "HaU" name a chart and those below it, listed
  // downwards. A bare song name stands for the charts the song has, listed upwards, which for some
  // is only three. Case counts, and a suffix without a song gives nothing.
  const std::pair<const char*, std::vector<Difficulty>> cases[] = {
      {"FirstLightIns", {Insanity}},
      {"FirstLightMaU", {Master, Hard, Normal}},
      {"FirstLightHaU", {Hard, Normal}},
      {"FirstLight", {Normal, Hard, Master, Insanity}},
      {"PaperLanterns", {Normal, Hard, Master}},
      {"IronOrchard", {Normal, Hard, Master}},
      {"FirstLightins", {}},
      {"Mas", {}},
      {"", {}},
  };
  for (const auto& [name, charts] : cases) {
    // A name that cannot be read becomes an empty list here, so it compares equal to `{}`.
    EXPECT_EQ(SongUnlock::AnalysisUnlockSongName(name).value_or(SongUnlock{}).eDiffList, charts) << name;
  }
}

}  // namespace
}  // namespace olvex::test
