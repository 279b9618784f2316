/*
 * Holds one rewarded advert for My Page and loads the next when the current one closes or fails to
 * show. An earned reward starts AdShowComp on the page.
 */
#include "Account/MyPage/tAdmobReward.h"

#include "Account/MyPage/tMyPage.h"
#include "Platform/Core/Settings.h"

namespace olvex {

void tAdmobReward::Start() {
  adView = false;
  CreateAndLoadRewardedAd();
}

void tAdmobReward::CreateAndLoadRewardedAd() {
  auto loaded = RewardedAd::Load(Settings::Instance().rewardedAdUnit);
  if (!loaded) return;
  loaded->onClosed = loaded->onFailedToShow = [this] { HandleGone(); };
  rewardedAd_ = std::move(loaded);
}

void tAdmobReward::UserChoseToWatchAd() {
  if (CanShowAd()) return rewardedAd_->Show([this] { HandleUserEarnedReward(); });
  Log::Debug("Rewoad Ad not load");
  HandleGone();
}

void tAdmobReward::HandleUserEarnedReward() {
  adView = false;
  myPage->StartTask(myPage->AdShowComp());
}

// An earned reward has already cleared the flag, and AdShowComp then calls AdEnded. Only an advert
// that ends without one calls it here.
void tAdmobReward::HandleGone() {
  if (std::exchange(adView, false)) myPage->AdEnded();
  CreateAndLoadRewardedAd();
}

}  // namespace olvex
