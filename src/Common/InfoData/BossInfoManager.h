#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Common/System/Find.h"

namespace olvex {

struct BossInfo {
  static constexpr int kGauges = 5;

  /// The gauges in the order in which they break, each with the unlock name that it releases.
  struct BossStatus {
    int totalBossHp = 0;
    std::array<int, kGauges> hpGauge{};
    std::array<std::string, kGauges> unlockSongName;
  };

  std::string displayBossName;
  /// The key of its damage record and its picture.
  std::string bossName;
  /// Non-zero when it has a second picture.
  int illustChangeNumber = 0;
  BossStatus cBossStatus;

  /// Whether the second picture shows, as it does once three gauges are broken.
  bool CheckAwakeing(int totalDamage) const;
};

class BossInfoManager {
 public:
  static constexpr std::string_view PATH_RESOURCES = "InfoDatas/BossInfo";

  void ReadBossInfo();
  const BossInfo* FindBossInfo(std::string_view bossName) const {
    return FindBy(cBossInfoList, &BossInfo::bossName, bossName);
  }

  std::vector<BossInfo> cBossInfoList;
};

}  // namespace olvex
