#pragma once

#include <vector>

#include "Account/User/SongPlayDataManager.h"
#include "Common/InfoData/EightInfoManager.h"

/// What the player's cloud records say of the Eight mode.
namespace olvex::EightRecords {

bool IsFound(int ihenId);
/// Anomalies of the Extra sequence alone do not count.
int FoundCount();
/// Its score is the life that was left.
SongPlayDataSetting Best(int gameLevel);

struct Play {
  int gameLevel = 0;
  int life = 0;
  bool isClear = false;
  std::vector<EightInfo> phases;
};

/// Saves the score, every anomaly that was met, whether spotted or missed, and Extra's leaderboard value. A failed
/// write does not stop the others. False when the score or an anomaly could not be saved.
Task<bool> Save(Play play);

}  // namespace olvex::EightRecords
