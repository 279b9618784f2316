/*
 * Plays short charts with scripted touches and compares the tally of grades. A chart row holds a
 * time and three columns of lanes: taps, long notes and notes that a resting finger collects.
 * Digits name lanes, and in the long column letters end what digits began, with b for lane 1.
 * Touches are given by clock time, so they must be scripted in order, and RunTo then lets the
 * remaining notes fall due.
 */
#include <gmock/gmock.h>

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/ySaveData.h"
#include "Game/PlayFixture.h"

namespace olvex {
namespace {

using enum TouchPhase;
using JudgeTest = test::PlayFixture;

TEST_F(JudgeTest, ATapIsGradedByItsOffset) {
  const std::pair<float, const char*> cases[] = {
      {0, "pjust 1"},
      {-0.035f, "pjust 1"},
      {0.05f, "just 1 late 1"},
      {-0.07f, "good 1 fast 1"},
      {0.1f, "ok 1 late 1"},
      {-0.115f, "miss 1"},
      {-0.14f, ""},
      {0.14f, "miss 1"},
  };
  Install(1, "0.5,1,n,n");
  for (const auto& [offset, counts] : cases) {
    Start(1);
    // At -0.14 the tap is too early to touch the note, which is still unjudged two frames later.
    // At -0.115 it uses the note up as a miss.
    Hit(0.5f + offset, 1);
    stage.Step(2);
    EXPECT_EQ(Counts(), counts) << offset;
  }
}

TEST_F(JudgeTest, TheJudgeDelayMovesTheGradeButNotTheFastLateMark) {
  ySaveData::SaveJudgeDelayValue(1.4f);
  // Both taps come early, by 0.1 and 0.03 s, so the one mark must be fast whatever the delay does
  // to the grades.
  Play("0.5,1,n,n\n1,1,n,n");
  Hit(0.4f, 1);
  Hit(0.97f, 1);
  RunTo(1.5f);
  EXPECT_EQ(Counts(), "pjust 1 good 1 fast 1");
}

TEST_F(JudgeTest, ANoteAtZeroSecondsIsJudgedAndDoesNotBlockItsLane) {
  Play("0,12,n,n\n0.5,12,n,n");
  Hit(0, 1);
  Hit(0.5f, 1);
  Hit(0.5f, 2);
  RunTo(1);
  // Lane 2 is not touched at zero, and that note has to expire as the single miss before the later
  // one can be hit.
  EXPECT_EQ(Counts(), "pjust 3 miss 1");
}

TEST_F(JudgeTest, ALongNoteLastsWhileItsFingerDoes) {
  struct Move {
    float clock;
    TouchPhase phase;
    int lane;
  };
  struct Case {
    std::vector<Move> moves;
    const char* counts;
    int song = 1;
  };
  // Start and end count separately, so an untouched note is two misses. Letting go 0.1 s before
  // the end is forgiven and 0.2 s is not; leaving the lane for 0.06 s is forgiven and 0.1 s is
  // not.
  const Case cases[] = {
      {{}, "miss 2"},
      {{{0.385f, Began, 1}}, "miss 2"},
      {{{0.5f, Began, 1}}, "pjust 2"},
      {{{0.5f, Began, 1}, {1.4f, Ended, 1}}, "pjust 2"},
      {{{0.5f, Began, 1}, {1.3f, Ended, 1}}, "pjust 1 miss 1"},
      {{{0.5f, Began, 1}, {1, Moved, 2}, {1.06f, Moved, 1}}, "pjust 2"},
      {{{0.5f, Began, 1}, {1, Moved, 2}, {1.1f, Moved, 1}}, "pjust 1 miss 1"},
      {{{0.5f, Began, 1}, {1.33f, Canceled, 1}}, "pjust 2"},
      // One finger on both lanes: the lift misses the first, and the second has its grace a moment later.
      {{{0.5f, Began, 3}, {1.36f, Ended, 3}}, "pjust 3 miss 1", 2},
  };
  Install(1, "0.5,n,1,n\n1.5,n,b,n");
  Install(2, "0.5,n,34,n\n1.5,n,de,n");
  for (const auto& [moves, counts, song] : cases) {
    Start(song);
    for (const Move& move : moves) Finger(move.clock, move.phase, move.lane);
    RunTo(1.7f);
    EXPECT_EQ(Counts(), counts) << moves.size();
    // A finger still down at the end of a case would otherwise be held into the next.
    Input::Instance().CancelTouches();
  }
}

TEST_F(JudgeTest, ANewLongNoteCompletesTheHeldOneAndEndsFeedTheGaugeTwice) {
  EventToGameDatas::GaugeLevel = 3;
  Play("0.1,0,n,n\n0.5,n,1,n\n1,n,1,n\n2,n,b,n", PlayModes::NormalGauge);
  Finger(0.5f, Began, 1, 0);
  Finger(1, Began, 1, 1);
  RunTo(2.2f);
  EXPECT_EQ(Counts(), "pjust 4 miss 1");
  // Comes to 9555: the untouched first tap takes 500, the four judged notes give 10 apiece, and
  // the ends add 5 and 10 more.
  EXPECT_EQ(Card().GetHp(), 10000 - 500 + 4 * 10 + 5 + 10);
}

TEST_F(JudgeTest, ARestingFingerCollectsHoldsAndIsHurtByDamageNotes) {
  Play("0.5,n,n,12\n1,n,n,bc", PlayModes::Normal, "Dmg");
  Finger(0.1f, Began, 1);
  RunTo(0.8f);
  EXPECT_EQ(Counts(), "pjust 1 miss 1");
  RunTo(1.2f);
  // In the second row the roles turn round: the finger on lane 1 is hurt, and the empty lane 2
  // earns the pjust.
  EXPECT_EQ(Counts(), "pjust 2 miss 2");
}

TEST_F(JudgeTest, OnOverlappingLanesOneTouchTakesTheEarliestTapAndEveryDueLongNote) {
  Play("0.5,3,n,n\n0.57,4,n,n\n1,n,34,n\n1.5,n,de,n");
  Hit(0.57f, 4);
  RunTo(0.9f);
  // The touch on lane 4 goes to the older note on lane 3, 0.07 s late, and the note on lane 4 is
  // missed.
  EXPECT_EQ(Counts(), "good 1 miss 1 late 1");
  Finger(1, Began, 3);
  Finger(1.45f, Ended, 3);
  RunTo(1.7f);
  EXPECT_EQ(Counts(), "pjust 4 good 1 miss 1 late 1");
}

TEST_F(JudgeTest, KeysAreFingersOnTheVisibleLanesEvenWhenMirrored) {
  SelectToGameDatas::Mirror = true;
  Play("0.5,2,n,n");
  RunTo(0.5f);
  Input::Instance().QueueKey(Key::D, true);
  RunTo(1);
  EXPECT_EQ(Parts().lanes.Lane(2).X(), -1);
  EXPECT_EQ(Counts(), "pjust 1");
}

TEST_F(JudgeTest, TheLimitBreakChallengeScoresInPoints) {
  Play("0.5,0,n,n\n1,0,n,n\n1.5,0,n,n\n2,n,n,0", PlayModes::LbJudge);
  for (const float clock : {0.5f, 1.035f, 1.55f, 2.0f}) Hit(clock, 0);
  RunTo(2.2f);
  EXPECT_EQ(Counts(), "lbjust 2 pjust 1 just 1 late 1");
  EXPECT_EQ(Scene::Find<Text>("Score")->GetText(), "9");
  EXPECT_THAT(stage.Texts(), testing::HasSubstr("ALL JUST"));
}

TEST_F(JudgeTest, AChartThatOverrunsThePoolsAndRingsLosesNoNote) {
  std::string chart;
  // Makes 260 rows of two notes, 10 ms apart, with the last at 2.69 s.
  for (int i = 0; i < 260; ++i) chart += fmt::format("{},01,n,n\n", 0.1 + i * 0.01);
  SelectToGameDatas::Auto = true;
  Play(chart);
  RunTo(2.9f);
  EXPECT_EQ(Counts(), "pjust 520");
}

TEST_F(JudgeTest, TheClockCarriesTheOffsetsAndNotesFollowItThroughStalls) {
  ySaveData::SaveJudgeControlValue(1);
  Ssv3PlayerPlefs::SaveSongPriset(0.4f, "Song1");
  Play("2.5,1,n,n");
  for (int frame = 0; tMusicPlayerGame::playTime < 2; ++frame) {
    const float before = tMusicPlayerGame::playTime;
    // Every third frame stalls for a quarter of a second; the clock may jump ahead but must not
    // run back.
    stage.Stall(frame % 3 == 0 ? 0.25 : kFrame);
    ASSERT_GE(tMusicPlayerGame::playTime, before);
  }
  EXPECT_NEAR(tMusicPlayerGame::playTime, Parts().musicPlayerGame.Player().Time() + 0.1, 1e-5);
  // Notes stand 25 units high per second to go, so at clock 2 this one would be at 12.5.
  EXPECT_NEAR(Scene::Find("Note 0")->WorldPosition().y, 25 * (2.5f - tMusicPlayerGame::playTime), 1e-4);
}

}  // namespace
}  // namespace olvex
