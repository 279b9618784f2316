#pragma once

#include "Common/Ui/RewardedAd.h"
#include "Platform/Scene/Component.h"

namespace olvex {

class tMyPage;

/// Starts the advertising service.
class tRewardInitalize final : public Component {
  void Awake() override { RewardedAd::Initialize(); }
};

/// Keeps one advert ready, shows it on request and tells My Page how it ended.
class tAdmobReward : public Component {
 public:
  /// An advert is under way; screens keep their previews muted meanwhile.
  static inline bool adView = false;

  tMyPage* myPage = nullptr;

  void CreateAndLoadRewardedAd();
  bool CanShowAd() const { return rewardedAd_ && rewardedAd_->CanShowAd(); }
  void UserChoseToWatchAd();

 private:
  void Start() override;
  void OnDestroy() override { adView = false; }
  void HandleUserEarnedReward();
  void HandleGone();

  std::unique_ptr<RewardedAd> rewardedAd_;
};

}  // namespace olvex
