/*
 * Steps, saves and formats the note speed and each song's timing offset; both are saved as soon as
 * a step is accepted.
 */
#include "SongSelect/PlaySteps.h"

#include "Common/System/Preference.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/ySaveData.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex::PlaySteps {

bool StepSpeed(float& speed, bool up, float fastest) {
  if (up ? speed >= fastest : speed <= kSlowest) return false;
  speed += up ? 0.5f : -0.5f;
  ySaveData::SaveNotesSpeed(speed);
  return true;
}

bool StepSavedSpeed(bool up, float fastest) {
  float speed = ySaveData::LoadNotesSpeed();
  return StepSpeed(speed, up, fastest);
}

void LiftSlowestSpeed() {
  // The 5 saved here reads as 2.0 to the player.
  if (ySaveData::LoadNotesSpeed() <= kSlowest) ySaveData::SaveNotesSpeed(5);
}

// A speed of 4 reads 1.0, and 6.5 reads 3.5.
std::string SpeedText(float speed) { return FormatNumber(speed - kSlowest + 1, "0.0"); }

void StepSongOffset(std::string_view songName, bool up) {
  constexpr float kLimit = 8;
  const float offset = SteppedSetting(Ssv3PlayerPlefs::LoadSongPriset(songName), up ? 0.05f : -0.05f);
  // Only the end being stepped towards is checked, so a value beyond the other end can still come
  // back.
  if (up ? offset <= kLimit : offset >= -kLimit) Ssv3PlayerPlefs::SaveSongPriset(offset, songName);
}

std::string SongOffsetText(std::string_view songName) {
  return FormatNumber(Ssv3PlayerPlefs::LoadSongPriset(songName), "0.00");
}

}  // namespace olvex::PlaySteps
