#include <gtest/gtest.h>

#include "Eight/EightPlay.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Window/Screen.h"
#include "PlayRun/Allocations.h"

namespace olvex::test {
namespace {

/// What a player sees and hears of one phase.
struct Impression {
  std::vector<std::uint8_t> pixels;
  std::vector<float> sound;
};

/// The first curtain of a process draws a tip, so its play gets other charts from the seed than those that follow.
void SpendTheFirstTip() { const EightPlay play(1); }

/// One picture just after a hit, and one after some notes have been let pass.
Impression Watch(int ihen) {
  Impression impression;
  EightPlay play(1, ihen);
  AudioSystem::Instance().Capture([&](std::span<const float> samples) {
    impression.sound.insert(impression.sound.end(), samples.begin(), samples.end());
  });
  const auto look = [&](const char* moment) {
    const Bitmap shot = play.stage.Shot(fmt::format("ihen-{}-{:02}", moment, ihen));
    impression.pixels.insert(impression.pixels.end(), shot.pixels.begin(), shot.pixels.end());
  };
  play.TapTo(8.4f);
  play.TapUntil([] { return Scene::Find("Combo")->scale.x > 1.05f; });
  play.stage.Wait(0.05);
  look("hit");
  play.IdleTo(9.7f);
  look("miss");
  return impression;
}

TEST(Anomalies, APlainPhaseLooksAndSoundsTheSameEveryTime) {
  SpendTheFirstTip();
  const Impression first = Watch(Ihen::None);
  const Impression second = Watch(Ihen::None);
  EXPECT_TRUE(first.pixels == second.pixels);
  EXPECT_TRUE(first.sound == second.sound);
}

/// Ten anomalies each, so that they can run side by side.
class EachAnomaly : public testing::TestWithParam<int> {};

TEST_P(EachAnomaly, CanBeSeenOrHeard) {
  SpendTheFirstTip();
  const Impression plain = Watch(Ihen::None);
  for (int ihen = GetParam(); ihen < GetParam() + 10; ++ihen) {
    SCOPED_TRACE(ihen);
    const bool isSound = ihen == Ihen::KickSound || ihen == Ihen::CatSound || ihen == Ihen::PhantomTaps;
    const bool isChart = ihen == Ihen::WallChart || ihen == Ihen::LetterChart || ihen == Ihen::StrangeChart;
    const Impression staged = Watch(ihen);
    EXPECT_EQ(staged.pixels != plain.pixels, !isSound);
    EXPECT_EQ(staged.sound != plain.sound, isSound || isChart);
  }
}

INSTANTIATE_TEST_SUITE_P(Anomalies, EachAnomaly, testing::Values(1, 11, 21, 31));

TEST(Anomalies, LeaveNothingBehindForThePhaseAfter) {
  // Nothing is tapped and the seed is fixed, so the plays differ only in the first phase's anomaly.
  const auto nextPhase = [](int ihen) {
    EightPlay play(1, ihen);
    play.IdleTo(13.9f);
    play.Game().nextIhen = Ihen::None;
    play.IdleTo(16.6f);
    play.Game().Parts().infoTextSub.SetText("");
    play.Game().Parts().infoTextMain.SetText("");
    play.Game().Parts().eightLifeBar.hpChangeMain(kEightFullLife);
    play.Game().Parts().phaseText.SetText("");
    return play.stage.Shot(fmt::format("after-{:02}", ihen)).pixels;
  };
  SpendTheFirstTip();
  const auto plain = nextPhase(Ihen::None);
  for (const int ihen : {Ihen::FloatingLane, Ihen::StairLanes, Ihen::StaringBackground, Ihen::DebugWindow,
                         Ihen::Downpour, Ihen::Commentator, Ihen::Doodle, Ihen::Misprint, Ihen::FlippedButton}) {
    EXPECT_TRUE(nextPhase(ihen) == plain) << ihen;
  }
}

TEST(Anomalies, ARewindEndsThePatrolHalfWay) {
  EightPlay play(1);
  play.FinishPhase(Ihen::Patrol);
  play.TapUntil([] { return Scene::Find("Selvik")->IsActive(); });
  play.stage.Tap("Rewind");
  play.stage.Wait(0.5);
  EXPECT_FALSE(Scene::Find("Selvik")->IsActive());
}

TEST(Anomalies, ThePlayAllocatesNothingThroughItsVerdictsAndRewinds) {
  EightPlay play(3);
  play.TapUntil([] {
    Screen::Instance().Compose(true);
    return EightPlay::Clock() > 9;
  });
  const auto tapUntil = [&play](const auto& isDone) {
    play.TapUntil([&isDone] {
      Screen::Instance().Compose();
      return isDone();
    });
  };
  // Each turn ends a phase, with or without a rewind, and plays into the next. All four verdicts come up.
  for (const auto& [rewinds, next] : {std::pair{false, Ihen::WallChart},
                                      {false, Ihen::DebugWindow},
                                      {true, Ihen::PhantomTaps},
                                      {false, Ihen::None},
                                      {true, Ihen::Commentator},
                                      {false, Ihen::None}}) {
    const auto before = bench::AllocationsSoFar();
    if (rewinds) play.Game().Restart();
    tapUntil([judged = play.Judged()] { return EightPlay::Judged() > judged; });
    play.Game().nextIhen = next;
    play.Game().Parts().eightLifeBar.hpChangeMain(kEightFullLife);
    tapUntil([end = play.Clock() + 6] { return EightPlay::Clock() > end; });
    EXPECT_EQ(bench::AllocationsSoFar() - before, 0) << next;
  }
}

}  // namespace
}  // namespace olvex::test
