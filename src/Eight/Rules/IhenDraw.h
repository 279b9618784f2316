#pragma once

#include <vector>

#include "Common/InfoData/EightInfoManager.h"
#include "Eight/Rules/FreshDraw.h"
#include "Eight/Rules/GameLevel.h"

namespace olvex {

/// Chooses the anomaly of each phase of a normal game level.
class IhenDraw {
 public:
  IhenDraw(const EightInfoManager& table, const GameLevel& level);

  /// One phase in three has none, but never more than two in a row.
  int Next();

 private:
  std::vector<int> pool_;
  FreshDraw<10> ihenHistory_;
  /// The first phase, which never has an anomaly, counts.
  int notIhenCount_ = 1;
};

}  // namespace olvex
