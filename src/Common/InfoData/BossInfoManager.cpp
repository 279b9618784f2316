/*
 * Loads the boss table, where five unlock names (cells 3 to 7) precede five gauge sizes (8 to 12),
 * and tells from total damage when a boss changes its picture.
 */
#include "Common/InfoData/BossInfoManager.h"

#include "Common/InfoData/ReadCSV.h"

namespace olvex {

namespace {

BossInfo ReadBoss(const CsvRow& row) {
  BossInfo::BossStatus status;
  for (int gauge = 0; gauge < BossInfo::kGauges; ++gauge) {
    status.unlockSongName[gauge] = row[3 + gauge];
    status.hpGauge[gauge] = row.Int(8 + gauge);
    status.totalBossHp += status.hpGauge[gauge];
  }
  return {row[0], row[1], row.Int(2), status};
}

}  // namespace

bool BossInfo::CheckAwakeing(int totalDamage) const {
  // With first gauges of 100, 200 and 300, the change comes at 600 damage.
  const auto& hp = cBossStatus.hpGauge;
  return illustChangeNumber != 0 && totalDamage >= hp[0] + hp[1] + hp[2];
}

void BossInfoManager::ReadBossInfo() {
  cBossInfoList = ReadCSV::ReadRecords(PATH_RESOURCES, ReadCSV::Header::Skip, ReadBoss);
}

}  // namespace olvex
