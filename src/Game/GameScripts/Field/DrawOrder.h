#pragma once

#include "Platform/Scene/Scene.h"

/// What lies in front of what in a play.
namespace olvex::DrawOrder {

inline constexpr int kHudBehind = -300;
inline constexpr int kDummyLane = -25;
inline constexpr int kLane = -20;
inline constexpr int kLaneEdge = -6;
inline constexpr int kKeyBeam = -4;
inline constexpr int kStage = -2;
/// Long notes count up from here, each in front of the one before.
inline constexpr int kLongNote = 1;
inline constexpr int kHudOverLanes = 300;
inline constexpr int kJudgeLine = 4000;
inline constexpr int kNote = 5000;
inline constexpr int kEffect = 6000;
inline constexpr int kHudInFront = Scene::kCanvasOrder;

}  // namespace olvex::DrawOrder
