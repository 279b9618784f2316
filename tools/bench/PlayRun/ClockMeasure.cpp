/*
 * Plays a song in real time against the sound device and measures how well the game's play time
 * follows what is heard. Each frame yields a reading of wall time, mixed audio position and play
 * time. A straight line through the audio positions then serves as the reference, from which the
 * latency, the largest error and the backward steps are reported.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "Platform/Audio/AudioSystem.h"
#include "PlayRun/Measures.h"
#include "drive/Player.h"

namespace olvex::bench {
namespace {

constexpr double kSeconds = 15;
constexpr int kFramesBetweenStalls = 500;

/// One frame, which read the audio at some moment between `before` and `after` on the wall clock.
struct Reading {
  double before;
  double after;
  double audio;
  double clock;
};

double WallTime() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// The least-squares line through the audio positions.
auto FitAudio(const std::vector<Reading>& readings) {
  // The means come first, since both sums below are taken about them. The slope is covariance over
  // variance, so the readings must span at least two different wall times.
  glm::dvec2 mean{0};
  for (const Reading& it : readings) mean += glm::dvec2(it.before, it.audio) / static_cast<double>(readings.size());
  double covariance = 0;
  double variance = 0;
  for (const Reading& it : readings) {
    covariance += (it.before - mean.x) * (it.audio - mean.y);
    variance += (it.before - mean.x) * (it.before - mean.x);
  }
  return [=](double wall) { return mean.y + (wall - mean.x) * covariance / variance; };
}

}  // namespace

Report MeasureClock(drive::Driver& driver, const tGameManager& game) {
  if (!AudioSystem::Instance().HasDevice()) throw std::runtime_error("The sound device could not be opened");
  const AudioPlayer& audio = game.Parts().musicPlayerGame.Player();
  drive::Player player(game, 0);
  FrameLimiter limiter;
  std::vector<Reading> readings;
  int backsteps = 0;
  for (int frame = 1; tMusicPlayerGame::playTime < kSeconds; ++frame) {
    // Allows twice the frames that 15 seconds need, so a song that stands still ends in an error
    // and not in an endless loop.
    if (frame > 2 * kSeconds / kFrame) throw std::runtime_error("The song does not play");
    player.Act(kFrame);
    // The sleep comes before the limiter's wait, so the next step is a long one and the clock is
    // tested across a hitch.
    if (frame % kFramesBetweenStalls == 0) std::this_thread::sleep_for(std::chrono::duration<double>(kStall));
    const float previous = tMusicPlayerGame::playTime;
    const double seconds = limiter.Wait(drive::Driver::kFramesPerSecond);
    const double before = WallTime();
    driver.Step(seconds);
    if (tMusicPlayerGame::playTime < previous) ++backsteps;
    if (audio.Time() > 0) readings.push_back({before, WallTime(), audio.MixedTime(), tMusicPlayerGame::playTime});
  }

  // The clock tells what is heard, which is a constant latency behind what is mixed.
  const auto line = FitAudio(readings);
  std::vector<double> lags;
  lags.reserve(readings.size());
  for (const Reading& it : readings) lags.push_back(line(it.before) - it.clock);
  // The median keeps the few stalled frames from shifting the latency.
  const double latency = Median(lags);
  double error = 0;
  for (const Reading& it : readings) {
    // The clock was read somewhere between before and after, so it is wrong only by what lies
    // outside that span. With bounds of 10.000 and 10.004 after the latency, a clock of 10.006 is
    // off by 0.002, reported as 2 ms; one of 10.003 adds nothing.
    error = std::max({error, line(it.before) - latency - it.clock, it.clock - line(it.after) + latency});
  }
  return {{"clock_error_max_ms", 1000 * error, 2},
          {"clock_backsteps", static_cast<double>(backsteps), 0},
          {"audio_latency_ms", 1000 * latency}};
}

}  // namespace olvex::bench
