#pragma once

#include <span>
#include <vector>

#include "Account/RateList/RateCheckCell.h"
#include "Account/User/RateManager.h"

namespace olvex {

/// The list of the charts that make up the rating, and of those that come next.
class RateCheckMain : public Component {
 public:
  explicit RateCheckMain(RateCheckScrollView& scrollView) : scrollView_(scrollView) {}

  /// Rates are shown as the rating that forty such charts would give.
  static inline bool isTotal = true;

  void DisplayRateValueChange() { isTotal = !isTotal; }

  /// The first eighty of `best` that exist, with the separator after those that count.
  static std::vector<RateCheckItemData> RowsOf(std::span<const RateManager::RateInfo> best);

 private:
  void Start() override;

  RateCheckScrollView& scrollView_;
};

}  // namespace olvex
