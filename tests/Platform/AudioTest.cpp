/*
 * Runs the audio system on a virtual output and checks the samples it produces against the clock
 * the player reports. The task runner advances time, each poll updates the audio, and the captured
 * samples collect in one buffer, where an index divided by the rate is a time in seconds. The last
 * test feeds the smoothing clock alone with simulated card positions.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/SmoothClock.h"
#include "Support/TaskRunner.h"
#include "Support/TestSounds.h"

namespace olvex {
namespace {

using Status = AudioPlayer::Status;
constexpr int kRate = AudioSystem::kVirtualRate;

double Tone(double t) { return 0.5 * std::sin(2 * std::numbers::pi * 441 * t); }

/// A beep for the first tenth of every second.
double Beeps(double t) { return std::fmod(t, 1) < 0.1 ? Tone(t) : 0; }

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    runner.poll = [this] { audio.Update(Time::Delta()); };
    audio.Capture([this](std::span<const float> samples) {
      // Samples come in pairs, one for each ear, and the first of each pair is kept.
      for (std::size_t i = 0; i < samples.size(); i += 2) heard.push_back(samples[i]);
    });
  }

  void Load(std::string sheet) {
    CueSheets::AddBytes("cue", std::move(sheet));
    runner.RunUntil([] { return !CueSheets::IsLoading("cue"); });
    // Cleared so that times in the buffer count from the loaded sheet and not from the wait for
    // it.
    heard.clear();
  }

  /// The seconds at which a sound began after a silence.
  std::vector<double> Onsets() const {
    std::vector<double> onsets;
    for (int i = 0, last = -kRate; i < std::ssize(heard); ++i) {
      if (std::abs(heard[i]) < 0.1f) continue;
      // The tone passes through zero every 50 frames, so a new sound needs a gap of more than 10
      // ms. Starting at -kRate lets a sound in the very first frame count.
      if (i - last > kRate / 100) onsets.push_back(1.0 * i / kRate);
      last = i;
    }
    return onsets;
  }

  test::TaskRunner runner;
  AudioSystem audio{AudioSystem::Output::Virtual};
  AudioPlayer player{"cue"};
  std::vector<float> heard;
};

TEST_F(AudioTest, MusicAndItsClockStayTogetherThroughStalls) {
  Load(test::MakeCueSheet("cue", 8, Beeps));
  player.SetStartTime(2.5);
  player.Start();
  const double start = Time::Now();
  for (int frame = 0; Time::Now() < start + 5.2; ++frame) {
    // Two frames in twenty last 0.25 s, and the clock has to keep up through them.
    runner.Step(frame % 20 < 2 ? 0.25 : test::TaskRunner::kFrame);
    ASSERT_NEAR(player.Time(), 2.5 + Time::Now() - start, 1e-4);
  }
  runner.RunFor(1);
  EXPECT_EQ(player.GetStatus(), Status::PlayEnd);
  EXPECT_EQ(player.Time(), 8);
  const auto onsets = Onsets();
  ASSERT_EQ(onsets.size(), 5u);
  // Starting at 2.5, the beeps at 3, 4, 5, 6 and 7 are heard after 0.5 to 4.5 s.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(onsets[i], 0.5 + i, 0.002);
}

TEST_F(AudioTest, MusicGoesOnWhereItWasAfterAFreezeLongerThanItsQueue) {
  Load(test::MakeCueSheet("cue", 8, Beeps));
  player.Start();
  runner.RunFor(1);
  runner.Step(4);
  const double resumed = player.Time();
  // Had the music run on through the freeze, the clock would be near 5.
  EXPECT_LT(resumed, 3);
  runner.RunFor(1);
  EXPECT_NEAR(player.Time(), resumed + 1, 0.01);
}

TEST_F(AudioTest, ALoopIsSeamlessAndTheClockCountsOn) {
  // The loop from frame 10000 to 30000 holds 200 periods, so a clean jump leaves the wave
  // unbroken. The clock reaches 3 although the sound lasts 1 s.
  Load(test::MakeCueSheet("cue", 1, Tone, 10000, 30000));
  player.SetVolume(0.5f);
  player.Start();
  runner.RunFor(3);
  EXPECT_NEAR(player.Time(), 3, 0.01);
  // The loop is a whole number of the tone's periods, which are 100 frames long.
  for (std::size_t i = 1000; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[1000 + i % 100], 0.02) << i;
  EXPECT_NEAR(*std::max_element(heard.begin() + 1000, heard.end()), 0.25, 0.02);
}

TEST_F(AudioTest, AnEffectRestartsInsteadOfOverlapping) {
  Load(test::MakeCueSheet("cue", 0.5, Beeps));
  player.Start();
  runner.Step(0.2);
  player.Start();
  // Now at 0.6 s, the first start would have ended at 0.5, while the second lasts until 0.7.
  runner.Step(0.4);
  EXPECT_EQ(player.GetStatus(), Status::Playing);
  runner.Step(0.2);
  EXPECT_EQ(player.GetStatus(), Status::PlayEnd);
  ASSERT_EQ(Onsets().size(), 2u);
  EXPECT_NEAR(Onsets()[1], 0.2, 0.002);
}

TEST_F(AudioTest, AStartWaitsForItsSheetAndFailsOnABadOne) {
  const std::string whole = test::MakeCueSheet("cue", 1, Tone);
  // The bad sheets are one byte short, hold no real stream, loop beyond their end, or lack the cue
  // asked for. Each start comes while its sheet still loads, so the status stays at Prep until the
  // outcome is known.
  const std::pair<std::string, Status> cases[] = {
      {whole, Status::Playing},
      {whole.substr(0, whole.size() - 1), Status::Error},
      {EncodeCueSheet({{{"cue", "not a stream"}}}), Status::Error},
      {test::MakeCueSheet("cue", 0.1, Tone, 0, kRate), Status::Error},
      {test::MakeCueSheet("other", 0.1, Tone), Status::Error},
  };
  for (const auto& [sheet, status] : cases) {
    CueSheets::AddBytes("cue", sheet);
    player.Start();
    runner.RunUntil([&] { return player.GetStatus() != Status::Prep; });
    EXPECT_EQ(player.GetStatus(), status);
  }
}

TEST(SmoothClock, FollowsASteppedDriftingCardAndRecoversFromADropout) {
  constexpr double kPeriod = 256.0 / 44100;
  SmoothClock clock;
  double wall = 0;
  double previous = -1;
  for (int frame = 1; wall < 60; ++frame) {
    wall += frame % 700 == 0 ? 0.25 : (frame < 4000 ? 1.0 / 160 : 1.0 / 70);
    // The card runs 0.02 percent fast and loses 0.2 s from second 30 on. Its position is then
    // rounded to blocks of 256 frames, about 5.8 ms, yet the clock has to stay within 1 ms and
    // never step back. The first half second and the three seconds from the dropout on are exempt,
    // as the clock settles then.
    const double card = wall * 1.0002 - std::clamp(wall - 30, 0.0, 0.2);
    const double time = clock.Observe(1000 + wall, std::round(card / kPeriod) * kPeriod);
    ASSERT_GE(time, previous);
    previous = time;
    if ((wall > 0.5 && wall < 30) || wall > 33) ASSERT_NEAR(time, card, 0.001) << wall;
  }
}

}  // namespace
}  // namespace olvex
