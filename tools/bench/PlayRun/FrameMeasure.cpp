#include <algorithm>
#include <chrono>
#include <utility>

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

}  // namespace

Report MeasureFrames(drive::Driver& driver, const tGameManager& game) {
  Screen& screen = Screen::Instance();
  drive::Player player(game, 0);
  driver.Until("the music", [&] {
    screen.Compose(true);
    return game.Parts().musicPlayerGame.Player().Time() > 0;
  });

  std::vector<double> cpu;
  std::vector<double> rasters;
  std::vector<double> fills;
  std::int64_t allocations = 0;
  std::size_t drawCalls = 0;
  double drift = 0;
  int frames = 0;
  // The frame after the benchmark's own rasterising starts on caches that the rasteriser's threads left cold, which
  // says nothing of the game's cost; like a stalled frame, it is not timed.
  bool afterRaster = false;
  const float end = game.Chart().notes.back().time;
  while (tMusicPlayerGame::playTime < end && game.Parts().timingJudge.GetHp() > 0) {
    player.Act(kFrame);
    const bool stalls = ++frames % kFramesBetweenStalls == 0;
    const std::int64_t allocationsBefore = AllocationsSoFar();
    const double start = ThreadSeconds();
    driver.Step(stalls ? kStall : kFrame);
    const DrawList& list = screen.Compose(true);
    const double spent = ThreadSeconds() - start;
    allocations += AllocationsSoFar() - allocationsBefore;

    if (!stalls && !std::exchange(afterRaster, false)) cpu.push_back(spent);
    drawCalls = std::max(drawCalls, list.batches.size() + (Scene::Instance().MainCamera().glitch.IsOn() ? 1 : 0));
    drift = std::max(drift, NoteDrift(game));
    if (frames % kFramesBetweenRasters != 0) continue;
    rasters.push_back(SecondsToRasterise(list));
    fills.push_back(SecondsToRasterise(BlendedQuad(list)));
    afterRaster = true;
  }
  return {{"allocs_per_frame", static_cast<double>(allocations) / frames, 0},
          {"draw_calls_max", static_cast<double>(drawCalls), 16},
          {"frame_cpu_p99_share", Percentile(cpu, 0.99) / kFrame, 0.05},
          {"frame_over_fill", Median(rasters) / Median(fills), 3},
          {"note_drift_max_ms", 1000 * drift, 1},
          {"frame_cpu_median_ms", 1000 * Median(cpu)},
          {"frame_raster_ms", 1000 * Median(rasters)},
          {"frames", static_cast<double>(frames)},
          {"judge_units", static_cast<double>(game.Parts().timingJudge.fcNotes)}};
}

}  // namespace olvex::bench
