#include <algorithm>
#include <chrono>

#include "Platform/Draw/DrawList.h"
#include "Platform/Window/Screen.h"
#include "PlayRun/Allocations.h"
#include "PlayRun/Measures.h"
#include "drive/Player.h"

namespace olvex::bench {
namespace {

constexpr int kFramesBetweenStalls = 1000;
constexpr int kFramesBetweenRasters = 80;

double SecondsToRasterise(const DrawList& list) {
  Screen::Instance().Finish();
  const auto start = std::chrono::steady_clock::now();
  Screen::Instance().Rasterise(list);
  Screen::Instance().Finish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The frame's backdrop, half transparent, over the whole screen.
DrawList BlendedQuad(const DrawList& frame) {
  Polygon quad;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    quad.Add({Vec3(corner * kCanvas.Size(), 1), corner, glm::vec4(0.5f)});
  }
  DrawList list;
  list.Add(quad, {.texture = frame.batches.front().material.texture});
  return list;
}

/// The furthest that a falling note stands from where the music says it should, in seconds.
double NoteDrift(const tGameManager& game) {
  const double heard = game.Parts().musicPlayerGame.Player().Time() + tMusicPlayerGame::priset;
  double drift = 0;
  for (const auto& object : game.Parts().notePool.object().Children()) {
    const auto* note = object->IsActive() ? object->Get<NoteMove>() : nullptr;
    if (note == nullptr || !note->IsFalling()) continue;
    drift = std::max(drift, std::abs(object->WorldPosition().y / tGameManager::noteSpeed - (note->DueTime() - heard)));
  }
  return drift;
}

/// Plays to the end with the player's touches. `frame(stalls)` steps each frame, a stalled one when `stalls`.
template <class Frame>
void PlayThrough(drive::Driver& driver, const tGameManager& game, Frame&& frame) {
  Screen& screen = Screen::Instance();
  drive::Player player(game, 0);
  driver.Until("the music", [&] {
    screen.Compose(true);
    return game.Parts().musicPlayerGame.Player().Time() > 0;
  });
  const float end = game.Chart().notes.back().time;
  for (int frames = 1; tMusicPlayerGame::playTime < end && game.Parts().timingJudge.GetHp() > 0; ++frames) {
    player.Act(kFrame);
    frame(frames % kFramesBetweenStalls == 0);
  }
}

}  // namespace

Report MeasureFrames(drive::Driver& driver, const tGameManager& game) {
  std::vector<double> cpu;
  std::int64_t allocations = 0;
  std::size_t drawCalls = 0;
  double drift = 0;
  int frames = 0;
  // Frames follow each other without a wait, since on a machine whose processors share their caches with others, a
  // frame after any wait, the game's own or a rasteriser's, starts on cold ones.
  PlayThrough(driver, game, [&](bool stalls) {
    const std::int64_t allocationsBefore = AllocationsSoFar();
    const double start = ThreadSeconds();
    driver.Step(stalls ? kStall : kFrame);
    const DrawList& list = Screen::Instance().Compose(true);
    const double spent = ThreadSeconds() - start;
    allocations += AllocationsSoFar() - allocationsBefore;
    ++frames;
    if (!stalls) cpu.push_back(spent);
    drawCalls = std::max(drawCalls, list.batches.size() + (Scene::Instance().MainCamera().glitch.IsOn() ? 1 : 0));
    drift = std::max(drift, NoteDrift(game));
  });
  return {{"allocs_per_frame", static_cast<double>(allocations) / frames, 0},
          {"draw_calls_max", static_cast<double>(drawCalls), 16},
          {"frame_cpu_p99_share", Percentile(cpu, 0.99) / kFrame, 0.05},
          {"note_drift_max_ms", 1000 * drift, 1},
          {"frame_cpu_median_ms", 1000 * Median(cpu)},
          {"frames", static_cast<double>(frames)},
          {"judge_units", static_cast<double>(game.Parts().timingJudge.fcNotes)}};
}

Report MeasureFill(drive::Driver& driver, const tGameManager& game) {
  std::vector<double> rasters;
  std::vector<double> fills;
  int frames = 0;
  PlayThrough(driver, game, [&](bool stalls) {
    driver.Step(stalls ? kStall : kFrame);
    if (++frames % kFramesBetweenRasters != 0) return;
    const DrawList& list = Screen::Instance().Compose(true);
    rasters.push_back(SecondsToRasterise(list));
    fills.push_back(SecondsToRasterise(BlendedQuad(list)));
  });
  return {{"frame_over_fill", Median(rasters) / Median(fills), 3}, {"frame_raster_ms", 1000 * Median(rasters)}};
}

}  // namespace olvex::bench
