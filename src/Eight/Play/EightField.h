#pragma once

#include <array>

#include "Eight/Rules/EightCharts.h"
#include "Game/GameScripts/Field/KeyBeam.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// The four lanes and the gauges beside them, with the judge line at height 0.
struct EightField {
  /// In a lane's own units, which `kSqueeze` narrows to leave room at the sides of the screen.
  static constexpr float kLaneWidth = 2.3f;
  static constexpr float kSqueeze = 0.6f;

  /// The middle of a lane in the world.
  static constexpr float LaneX(int lane) { return (lane - (kEightLanes - 1) / 2.0f) * kLaneWidth * kSqueeze; }

  /// Where a finger meets a lane on the judge line.
  static Vec2 TouchPoint(int lane) { return Scene::Instance().MainCamera().WorldToScreenPoint({LaneX(lane), 0, 0}); }

  std::array<Object*, kEightLanes> lanes{};
  std::array<KeyBeam*, kEightLanes> keyBeams{};
  Graphic* phaseGauge = nullptr;
  Graphic* phaseLife = nullptr;
  Graphic* mainLife = nullptr;
};

/// Also points the camera at it.
EightField AddEightField(Scene& scene);

}  // namespace olvex
