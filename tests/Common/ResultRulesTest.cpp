/*
 * Pins the rules that turn a finished play into a score, rank, medal, level text and icon. Most
 * are tables of cases placed on both sides of a limit, so a shift by one point shows up. Several
 * rules read static hand-off values such as the song count and life besides their arguments, so a
 * case has to set these before it calls the rule.
 */
#include <gtest/gtest.h>

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/ResultParameter.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/Image/IconInfoManager.h"
#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"
#include "Common/System/tLevelConverters.h"
#include "Support/TestDevice.h"

namespace olvex {

namespace {

TEST(ResultData, ACourseAddsItsSongsAndKeepsTheLongestCombo) {
  // Leaves counts behind on purpose: setCount has to discard them, including the combo of 999,
  // before the next song is added.
  ResultData::addCount(9, 9, 9, 9, 9, 999, 9, 9, 9);
  ResultData::setCount(1, 2, 3, 4, 5, 500, 999'999.9, 6, 7);
  ResultData::addCount(10, 20, 30, 40, 50, 120, 800'000, 60, 70);
  const RhythmResult result = ResultData::cRhythmResult();
  // The sum of 1,799,999.9 loses its fraction and is not rounded up. The combo is the larger of
  // 500 and 120, not their sum.
  EXPECT_EQ(result.score, 1'799'999);
  EXPECT_EQ(result.maxCombo, 500);
  const RhythmJudge& judge = result.cJudge;
  EXPECT_EQ((std::array{judge.PerfectJust, judge.Just, judge.Good, judge.Ok, judge.Miss, result.cTiming.Fast,
                        result.cTiming.Late}),
            (std::array{11, 22, 33, 44, 55, 66, 77}));
}

TEST(ResultParameter, APlayLeavesNothingOfThePreviousMode) {
  ResultParameter& parameter = ResultParameter::Instance();
  parameter.SetParameter({.songId = 1}, ResultParameter::EventParameter{7}, PlayModes::Event);
  EXPECT_EQ(parameter.GetEventParam().eventId, 7);
  // Setting a parameter without an event part must reset the event id from 7 to 0.
  parameter.SetParameter({.songId = 2}, PlayModes::LbJudge);
  EXPECT_EQ(parameter.GetEventParam().eventId, 0);
  EXPECT_EQ(parameter.GetCommonParam().songId, 2);
  parameter.ClearParameter();
  // Clearing empties the parameters but keeps the play mode.
  EXPECT_EQ(parameter.GetPlayMode(), PlayModes::LbJudge);
}

TEST(Ranks, FollowTheTableOfTheMode) {
  using enum PlayModes;
  struct Case {
    PlayModes mode;
    int songs;
    int score;
    Rank rank;
  };
  // Single songs reach S+ at 995,000. A course of three reaches it at 2,985,000, three times that,
  // while five songs with 3,979,999, one short of four times that, get S. LbJudge gives N even for
  // a full million.
  for (const Case& it : std::vector<Case>{{Normal, 0, 995'000, Rank::SPlus},
                                          {Normal, 0, 994'999, Rank::S},
                                          {Event, 0, 700'000, Rank::B},
                                          {Normal, 0, 699'999, Rank::C},
                                          {Medley, 4, 2'100'000, Rank::BBB},
                                          {Medley, 4, 2'099'999, Rank::C},
                                          {NewDan, 5, 3'979'999, Rank::S},
                                          {NewDan, 3, 2'985'000, Rank::SPlus},
                                          {LbJudge, 0, 1'000'000, Rank::N}}) {
    SelectToGameDatas::MedleyMaxSongCount = it.songs;
    EXPECT_EQ(Name(RankManager::GetRank(it.score, it.mode)), Name(it.rank)) << it.score;
  }
  // This table is separate from GetRank, which gives C for the same score in Normal mode.
  EXPECT_EQ(tScoreRankDefinition::GetScoreRankSprite(699'999), "RankImages/RankN");
}

TEST(Medals, FollowTheRuleOfTheMode) {
  using enum PlayModes;
  struct Case {
    PlayModes mode;
    int gauge;
    bool clear;
    int score;
    int miss;
    int good;
    Medal medal;
    // Comes last and has a default, so that cases outside NewDan can leave it out.
    int life = 0;
  };
  // Normal needs 800,000 for Clear, and a score of zero earns nothing even without a miss.
  // NormalGauge reads the gauge, 5 for ExHard and 4 for Hard, and needs a clear. Event ignores
  // gauge and clear, and ChartLab falls back to the score when the gauge was not cleared. Medley
  // looks at the clear, not at the score.
  const std::vector<Case> cases{
      {Normal, 5, true, 800'000, 1, 0, Medal::Clear},
      {Normal, 0, true, 799'999, 1, 0, Medal::None},
      {Normal, 0, true, 0, 0, 0, Medal::None},
      {MultiPlay, 0, true, 990'000, 0, 1, Medal::FullCombo},
      {NormalGauge, 5, true, 700'000, 1, 0, Medal::ExHard},
      {NormalGauge, 4, true, 700'000, 1, 0, Medal::Hard},
      {NormalGauge, 5, false, 900'000, 0, 0, Medal::None},
      {Event, 0, false, 990'000, 0, 0, Medal::AllJust},
      {Event, 5, true, 900'000, 1, 0, Medal::Clear},
      {ChartLab, 5, true, 700'000, 1, 0, Medal::ExHard},
      {ChartLab, 5, false, 900'000, 1, 0, Medal::Clear},
      {Medley, 5, true, 1, 1, 0, Medal::Clear},
      {Medley, 0, false, 2'000'000, 0, 0, Medal::None},
      {NewDan, 0, true, 1, 1, 0, Medal::Hard, 80},
      {NewDan, 0, true, 1, 1, 0, Medal::Clear, 79},
      {NewDan, 0, false, 1, 1, 0, Medal::None, 100},
  };
  // Together these set the NewDan limit: life 80 has lost 20 of 100, just the goldLife, and earns
  // Hard, while 79 has lost 21 and earns Clear.
  SelectToGameDatas::MaxLife = 100;
  EventToGameDatas::goldLife = 20;
  for (const Case& it : cases) {
    SelectToGameDatas::Life = it.life;
    const RhythmResult result{.score = it.score, .isClear = it.clear, .cJudge = {.Good = it.good, .Miss = it.miss}};
    // The case number is the distance from the start of the vector, which is why the loop variable
    // has to be a reference and not a copy.
    EXPECT_EQ(Name(MedalManager::GetMedal(result, it.mode, it.gauge)), Name(it.medal)) << "case " << &it - cases.data();
  }
}

TEST(Levels, ShowAPlusOnlyFromThirteen) {
  // Levels are stored times ten. 95 shows as a bare 9 because the plus starts at 13, and there
  // only from the half upwards: 134 is 13, and 135 is 13 with a raised plus.
  for (const auto& [level, text] : {std::pair(95, "9"),
                                    {129, "12"},
                                    {134, "13"},
                                    {8888, "?"},
                                    {9999, "--"},
                                    {135, "<pos=10%>13<sup><pos=90%><voffset=0.4em>+"}}) {
    EXPECT_EQ(tLevelConverters::LevelText(level), text);
  }
}

TEST(Icons, AnIdNamesItsPictureAndAnyOtherTextTheDefault) {
  const test::TestDevice device;
  EXPECT_EQ(IconInfoManager::AnalysisIconId("d1_05").value().name, "5DAN(第1回)");
  EXPECT_EQ(IconInfoManager::AnalysisIconId("d3_15").value().name, "神DAN(第3回)");
  // A known prefix without a matching picture, as d9_01 or ja, gives an empty path. An unknown
  // prefix, a lone d or an empty id gives the default icon.
  for (const auto& [id, picture] : {std::pair("d1_05", "IconImages/DANIcons/Dan1/IconList_5"),
                                    {"a1_01", "IconImages/AchiveIcons/achieve_1/achive1_1"},
                                    {"ja_FirstLight", "SongDatas/FirstLight/Jacket"},
                                    {"d9_01", ""},
                                    {"ja", ""},
                                    {"x_01", "DefaultIcon"},
                                    {"d", "DefaultIcon"},
                                    {"", "DefaultIcon"}}) {
    EXPECT_EQ(IconInfoManager::GetIcon(id), picture) << id;
  }
}

}  // namespace

}  // namespace olvex
