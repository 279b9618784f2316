/*
 * Drives the Eight play through whole phases and checks what the verdicts do to life, texts and
 * results. Misses first lower the phase's own life; the verdict then decides whether they reach
 * the main life and whether 70 more is lost. FinishPhase plays up to a verdict and chooses the
 * anomaly of the phase after it, so a test always sets up one phase ahead.
 */
#include <gtest/gtest.h>

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/System/ySaveData.h"
#include "Eight/EightPlay.h"
#include "Eight/Result/EightResultController.h"

namespace olvex::test {
namespace {

float StartOf(int phase) { return PhaseTiming::kFirstPhase + PhaseTiming::interval * phase; }

TEST(EightConductor, AVerdictCommitsForgivesOrAddsToWhatThePhaseCost) {
  struct Case {
    int ihen;
    bool rewinds;
    const char* title;
    const char* name;
    bool keepsMisses;
    int damage;
  };
  // A rewind is right when there is an anomaly and wrong when there is none. A wrong answer costs
  // 70 on top of the misses; finding an anomaly forgives them, while rightly passing a plain phase
  // does not.
  for (const Case& each :
       {Case{0, false, "異変未発生！", "異変なし", true, 0}, Case{0, true, "異変未発生！", "異変なし", true, 70},
        Case{5, false, "異変発生！", "？？？(未発見)", true, 70}, Case{5, true, "異変発見！", "Ihen 5", false, 0}}) {
    SCOPED_TRACE(fmt::format("{} {}", each.ihen, each.rewinds));
    EightPlay play(1);
    play.FinishPhase(each.ihen);
    play.TapTo(StartOf(1));
    play.IdleTo(StartOf(1) + 2);
    play.TapTo(StartOf(1) + 3);
    const int misses = kEightFullLife - play.Life().phaseHp();
    EXPECT_GT(misses, 0);
    // The misses show in the phase's life alone until the verdict, so the label still reads the
    // full 300.
    EXPECT_EQ(play.TextOf("Life"), "300");
    if (each.rewinds) play.stage.Tap("Rewind");
    play.TapUntil([] { return EightPlay::Judged() == 2; });
    play.TapTo(play.Clock() + 1.9f);

    EXPECT_EQ(play.Life().mainHp(), kEightFullLife - (each.keepsMisses ? misses : 0) - each.damage);
    EXPECT_EQ(play.TextOf("Main"), each.title);
    EXPECT_TRUE(
        play.TextOf("Sub").starts_with(each.ihen == 0 ? "今回のPhase" : fmt::format("「{}」\n異変", each.name)));
    EXPECT_EQ(play.TextOf("Phase"), each.damage == 0 ? "02/15" : "01/15");
    EXPECT_EQ(play.Game().cEightInfoResult().back().ihenName, each.name);
  }
}

TEST(EightConductor, OnlyExtraChargesForAGoodOrAnOk) {
  for (const auto& [level, lateness, cost] :
       {std::tuple{3, 0.071f, 0}, {3, 0.096f, 0}, {99, 0.05f, 0}, {99, 0.071f, 1}, {99, 0.096f, 2}}) {
    EightPlay play(level);
    play.TapUntil([] { return EightPlay::TextOf("Combo") != "0"; }, lateness);
    // One frame may hit several notes before the loop stops, so the cost is scaled by the combo:
    // two hits at cost 2 leave 296.
    const int hits = std::stoi(play.TextOf("Combo"));
    EXPECT_EQ(play.Life().phaseHp(), kEightFullLife - cost * hits) << level << " " << lateness;
    EXPECT_EQ(Scene::Find<JudgeTxt>("FastLate")->SpriteName(), "Play/Timing1");
  }
}

TEST(EightConductor, NotesSpawnedLateByARewindInTheFirstPhaseStandWhereTheClockSays) {
  EightPlay play(1);
  play.TapTo(7);
  play.stage.Tap("Rewind");
  EXPECT_NEAR(play.Clock(), 4, 0.03);
  for (int lane = 0; lane < kEightLanes; ++lane) {
    const auto* note = play.Game().Parts().timingJudge.NextNote(lane);
    ASSERT_NE(note, nullptr);
    // Notes stand 6 units high per second still to go, so one due in half a second is at 3.
    EXPECT_NEAR(note->visual->object().WorldPosition().y, 6 * (note->time - play.Clock()), 1e-3);
  }
  play.TapTo(13.7f);
  EXPECT_EQ(play.Judged(), 0);
  play.FinishPhase(Ihen::None);
  // No note was missed, so the loss is just the 70 for rewinding a plain phase.
  EXPECT_EQ(play.Life().mainHp(), 230);
}

// The rewind in phase 2 lands between the ends of the hasty gauge and the ordinary one.
TEST(EightConductor, ARewindOutOfTheHastyGaugeIsJudgedOnce) {
  EightPlay play(1);
  play.FinishPhase(Ihen::None);
  play.FinishPhase(Ihen::HastyGauge);
  play.TapTo(StartOf(2) + 2);
  play.stage.Tap("Rewind");
  // The rewind set the clock back, so this passes the same moment a second time. A repeated
  // verdict would raise the count above 3.
  play.TapTo(StartOf(2) + 2);
  EXPECT_EQ(play.Judged(), 3);
  EXPECT_EQ(play.Life().mainHp(), kEightFullLife);
}

TEST(EightConductor, TheClockTakesTheJudgeAdjustmentButNoSongsOffsets) {
  SelectToGameDatas::Priset = 7;
  EightPlay play(1, Ihen::None, [] { ySaveData::SaveJudgeControlValue(4.2f); });
  // The setting is stored before the scene loads. The preset of 7 must leave no trace in the
  // clock.
  EXPECT_NEAR(play.Clock(), 2.5 + 0.3, 0.03);

  // So far ahead, a rewind lands where the notes are due at once. They must not keep the anomaly that was found.
  play.FinishPhase(Ihen::None);
  play.FinishPhase(Ihen::None);
  play.FinishPhase(Ihen::HugeNotes);
  play.TapTo(StartOf(3) + 2);
  play.stage.Tap("Rewind");
  ASSERT_NE(EightGameManager::ihen, Ihen::HugeNotes);
  const auto* note = play.Game().Parts().timingJudge.NextNote(0);
  ASSERT_NE(note, nullptr);
  EXPECT_LT(note->visual->object().rect.w, 3);
}

TEST(EightConductor, AVerdictThatLeavesExactlyNoLifeEndsThePlay) {
  EightPlay play(1, Ihen::TinyNotes);
  // With 70 left, letting the staged anomaly pass costs exactly the rest. Were a note missed as
  // well, life would fall below the zero this test is about.
  play.Game().Parts().eightLifeBar.hpChangeMain(70);
  play.FinishPhase(Ihen::None);
  play.stage.Wait(1.4);
  EXPECT_FALSE(Scene::Find("GameOver")->IsActive());
  play.stage.Wait(1.5);
  EXPECT_TRUE(Scene::Find("GameOver")->IsActive());
  EXPECT_TRUE(Scene::Find("RetryBlock")->IsActive());
  play.stage.Wait(2);
  EXPECT_EQ(Scene::Name(), SceneName::EightResult);
  EXPECT_EQ(EightResultController::life, 0);
  EXPECT_FALSE(EightResultController::isClear);
}

}  // namespace
}  // namespace olvex::test
