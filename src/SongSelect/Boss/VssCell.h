#pragma once

#include <vector>

#include "Common/Ui/HitPointGauge.h"
#include "SongSelect/Boss/VssMain.h"

namespace olvex {

/// A boss's card. The cards lie fanned out on a pile, and the top one is swept off to the left.
class VssCell : public ListCell<VssItemData> {
 public:
  static constexpr Rect kSize{0, 0, 1060, 660};

  VssCell();

  void UpdateContent(const VssItemData& item) override;

 private:
  struct RewardSlot {
    Object& root;
    Image& jacket;
    Object& insanity;
    Object& earned;
  };

  RewardSlot AddRewardSlot(int gauge);
  void UpdatePosition(float position) override;

  VssMain& vssMain_;
  Shape& back_;
  Image& boss_;
  Text& name_;
  Object& chosen_;
  HitPointGauge& hp_;
  Text& hpText_;
  Object& complete_;
  Button& imageChange_;
  std::vector<RewardSlot> rewards_;
};

}  // namespace olvex
