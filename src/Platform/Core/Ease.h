#pragma once

/// Curves from 0 to 1 over a time from 0 to 1.
namespace olvex::Ease {

using Curve = float (*)(float);

constexpr float Linear(float t) { return t; }
constexpr float InCubic(float t) { return t * t * t; }
constexpr float OutCubic(float t) { return 1 - InCubic(1 - t); }
constexpr float InOutCubic(float t) { return t < 0.5f ? InCubic(2 * t) / 2 : 1 - InCubic(2 - 2 * t) / 2; }
constexpr float InQuint(float t) { return t * t * t * t * t; }
constexpr float InOutQuint(float t) { return t < 0.5f ? InQuint(2 * t) / 2 : 1 - InQuint(2 - 2 * t) / 2; }
/// Overshoots a little before it settles.
constexpr float OutBack(float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }

}  // namespace olvex::Ease
