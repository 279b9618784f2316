#pragma once

#include <string>
#include <string_view>

/// The note speed and the per-song timing offset, as every screen that starts a play steps and shows them.
namespace olvex::PlaySteps {

inline constexpr float kSlowest = 4;
inline constexpr float kUsualFastest = 24;

/// Moves `speed` by a half and saves it. False, and nothing changes, at either end.
bool StepSpeed(float& speed, bool up, float fastest = kUsualFastest);
/// The same on the saved speed.
bool StepSavedSpeed(bool up, float fastest = kUsualFastest);
/// Replaces a saved speed of the slowest or less by the default.
void LiftSlowestSpeed();
/// Players see the slowest speed as 1.0.
std::string SpeedText(float speed);

/// A step that would pass 8 in either direction is refused.
void StepSongOffset(std::string_view songName, bool up);
std::string SongOffsetText(std::string_view songName);

}  // namespace olvex::PlaySteps
