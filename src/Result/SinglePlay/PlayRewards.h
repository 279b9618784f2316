#pragma once

#include <optional>

#include "Common/InfoData/BossInfoManager.h"
#include "Result/Unlock/SongUnlock.h"

/// What a single play adds to a boss battle or a mission.
namespace olvex::PlayRewards {

/// A mission's full progress.
inline constexpr int MAX_PROGRESS = 99;
/// The least score that hurts a boss and charges the EX counter.
inline constexpr int kLeastRewardedScore = 700'001;

constexpr int GetBossDamage(int score, bool isBoost) {
  if (score < kLeastRewardedScore) return 0;
  return isBoost ? 60 : 30;
}

/// The reward of the first broken gauge that still has something to give.
inline std::optional<SongUnlock> CheckBossBattleUnlockSong(const BossInfo::BossStatus& boss, int totalDamage,
                                                           const SongPlayCheck& player) {
  for (int gauge = 0, needed = 0; gauge < BossInfo::kGauges; ++gauge) {
    needed += boss.hpGauge[gauge];
    if (totalDamage < needed) break;
    if (auto unlock = SongUnlock::StillLocked(boss.unlockSongName[gauge], player)) return unlock;
  }
  return std::nullopt;
}

inline std::optional<SongUnlock> CheckMissonProgressUnlockSong(std::string_view missionId, int progress,
                                                               const SongPlayCheck& player) {
  return progress < MAX_PROGRESS ? std::nullopt : SongUnlock::StillLocked(missionId, player);
}

}  // namespace olvex::PlayRewards
