/*
 * Pools the anomalies of the game level's range, then picks one or none per phase.
 */
#include "Eight/Rules/IhenDraw.h"

#include "Eight/Rules/Ihen.h"
#include "Platform/Core/Log.h"

namespace olvex {

IhenDraw::IhenDraw(const EightInfoManager& table, const GameLevel& level) {
  for (int ihenLevel = level.lowestIhenLevel; ihenLevel <= level.highestIhenLevel; ++ihenLevel) {
    for (const EightInfo& info : table.GetEightLevelInfo(ihenLevel)) {
      Log::Debug("{}", info.ihenName);
      pool_.push_back(info.ihenId);
    }
  }
}

int IhenDraw::Next() {
  // Extra's pool is empty, so it gets None. Otherwise a count of 2 forces an anomaly.
  if (pool_.empty() || (Random::Range(0, 3) == 0 && notIhenCount_ <= 1)) {
    ++notIhenCount_;
    return Ihen::None;
  }
  notIhenCount_ = 0;
  return ihenHistory_.From(pool_);
}

}  // namespace olvex
