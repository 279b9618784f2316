/*
 * Checks the rules of a play without a scene: judging an offset, scoring, queueing notes, planning
 * them from chart rows and moving the lanes. Each test feeds plain values to one rule and compares
 * exact results, so its tables also serve as worked examples.
 */
#include <gmock/gmock.h>

#include "Game/Rules/LaneMotion.h"
#include "Game/Rules/NoteRing.h"
#include "Game/Rules/ScoreCard.h"
#include "Platform/Core/Random.h"

namespace olvex {
namespace {

using enum Judge;
using testing::ElementsAre;

TEST(JudgeWindows, EachIncludesItsBoundaryOnBothSides) {
  const std::tuple<float, Judge, std::optional<Judge>> boundaries[] = {{0.025f, LimitBreakJust, PerfectJust},
                                                                       {0.04167f, PerfectJust, Just},
                                                                       {0.06f, Just, Good},
                                                                       {0.0825f, Good, Ok},
                                                                       {0.11f, Ok, Miss},
                                                                       {0.12f, Miss, std::nullopt}};
  for (const auto& [edge, inside, beyond] : boundaries) {
    for (const float side : {-1.0f, 1.0f}) {
      EXPECT_EQ(JudgeOffset(side * edge, true), inside) << side * edge;
      // The next float beyond an edge already gets the following judge, and past 0.12 there is
      // none.
      EXPECT_EQ(JudgeOffset(side * std::nextafter(edge, 1.0f), true), beyond) << side * edge;
    }
  }
  // Without the second argument even a perfect offset gets no LimitBreakJust.
  EXPECT_EQ(JudgeOffset(0), PerfectJust);
}

// A Good is worth 0.75 of a unit, so one of 32 gives 23437.5, rounded up to 23438, and three give
// 70312.5, rounded down to 70312. The countdown starts at 1000000 and loses what the judges fell
// short by: 992187.5 becomes 992188.
TEST(ScoreCard, RoundsTiesToEven) {
  const struct {
    int units;
    std::vector<Judge> judges;
    int score;
    int countdown;
  } cases[] = {
      {3, {PerfectJust, LimitBreakJust, PerfectJust}, 1000000, 1000000},
      {3, {PerfectJust, Just, PerfectJust}, 966667, 966667},
      {32, {Good}, 23438, 992188},
      {32, {Good, Good, Good}, 70312, 976562},
      {4, {Ok, Miss}, 125000, 625000},
  };
  for (const auto& c : cases) {
    ScoreCard card;
    card.fcNotes = c.units;
    for (const Judge judge : c.judges) card.Count(judge);
    EXPECT_EQ(card.score, c.score);
    EXPECT_EQ(card.CountdownScore(), c.countdown);
  }
}

TEST(NoteRing, KeepsItsOrderThroughWrappingAndOverrun) {
  NoteRing<int> ring(4);
  int visual = 0;
  int pushed = 0;
  int popped = 0;
  // The second burst of 3 wraps round the four places. The burst of 11 exceeds them and must still
  // lose nothing.
  for (const int burst : {3, 3, 11, 2}) {
    for (int i = 0; i < burst; ++i) ring.Push(static_cast<float>(pushed++), visual);
    while (ring.Head()) EXPECT_EQ(ring.Pop().time, popped++);
  }
  EXPECT_EQ(popped, 19);
}

tNoteInfo Row(float time, const char* tap, const char* longs = "n", const char* hold = "n") {
  return {0, 0, time, tap, longs, hold};
}

TEST(ChartPlan, CountsExactlyWhatItSpawns) {
  // A character repeated in a cell gives one note, and the "c" in the first row ends no long note,
  // so it gives none. The long note on lane 2 runs from row 1 to row 2.
  const std::vector rows = {Row(0, "11", "c"), Row(1, "x", "25"), Row(2, "n", "c", "3aa")};
  const ChartPlan plain(rows, false);
  EXPECT_THAT(plain.notes, ElementsAre(PlannedNote{NoteKind::Tap, 1, 0}, PlannedNote{NoteKind::Long, 2, 1, 2},
                                       PlannedNote{NoteKind::Hold, 3, 2}, PlannedNote{NoteKind::DummyHold, 0, 2}));
  EXPECT_EQ(plain.JudgeUnits(), 4);
  EXPECT_EQ(plain.glitches.size(), 1u);
  EXPECT_EQ(ChartPlan(rows, true).JudgeUnits(), 5);
}

TEST(ChartPlan, RandomTapsReachEveryLaneAndPairTheyMay) {
  const Random random(1);
  for (const auto& [cell, patterns] : {std::pair{"a", 4u}, {"b", 5u}, {"c", 10u}}) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      int lanes = 0;
      // Lanes become bits, so a pair is one pattern in either order, and two taps on the same lane
      // would cancel to 0 and fail.
      for (const PlannedNote& note : ChartPlan(std::vector{Row(0, cell)}, false).notes) lanes ^= 1 << note.lane;
      EXPECT_TRUE(lanes != 0 && (lanes & ~0b111110) == 0);
      seen.insert(lanes);
    }
    EXPECT_EQ(seen.size(), patterns) << cell;
  }
}

TEST(LaneTrack, GlidesBetweenKeyframesButNotAcrossASkippedOne) {
  const auto key = [](float time, float value, bool skipsLaneOne) {
    return tLaneInfo{.timingSec = time, .lanePos = {value, value}, .isSkip = {false, skipsLaneOne}};
  };
  // At time 1 the first lane is halfway from 1 to 3. The second skips the key at 2 and holds its 1
  // until time 4 instead of gliding. Of the two keys at 4 the later in the list wins, and its 7
  // stays after the end.
  LaneTrack track({key(0, 1, false), key(2, 3, true), key(4, -1, false), key(4, 7, false)});
  for (const auto& [time, first, second] : {std::array{1.0f, 2.0f, 1.0f}, {3, 1, 1}, {4, 7, 7}, {9, 7, 7}}) {
    track.MoveTo(time);
    EXPECT_EQ(track[0], first) << time;
    EXPECT_EQ(track[1], second) << time;
  }
}

}  // namespace
}  // namespace olvex
