#pragma once

#include <numeric>
#include <optional>
#include <string_view>

#include "Common/InfoData/BossInfoManager.h"

namespace olvex {

/// The total damage that wins a boss as a partner: "bs" is its first form and "ba" its awakened one, which not every
/// boss has.
inline std::optional<int> DamageToWin(std::string_view prefix, const BossInfo& boss) {
  const auto& gauges = boss.cBossStatus.hpGauge;
  const auto sumOf = [&](int count) {
    return std::accumulate(gauges.begin(), gauges.begin() + std::min(count, BossInfo::kGauges), 0);
  };
  if (prefix == "bs") return sumOf(boss.illustChangeNumber >= 1 ? boss.illustChangeNumber : BossInfo::kGauges);
  if (prefix == "ba" && boss.illustChangeNumber != 0) return sumOf(BossInfo::kGauges);
  return std::nullopt;
}

}  // namespace olvex
