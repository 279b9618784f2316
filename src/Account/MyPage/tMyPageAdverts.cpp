/*
 * Carries an advert from the tap to its reward. Both entry points go through StartAdvert, which
 * mutes the music and shows the advert; an earned reward comes back through AdShowComp, which
 * stores the boxes and opens the reward window.
 */
#include "Account/MyPage/ScreenMusic.h"
#include "Account/MyPage/tMyPage.h"
#include "Account/User/MyUserData.h"
#include "Common/System/SceneName.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

constexpr int kRewardBoxes = 3;
constexpr const char* kAdvertFailed = "広告取得に失敗しました\n数分後に再挑戦してください";

}  // namespace

void tMyPage::AdShow() {
  StartAdvert(MyUserData::cUser().isLogin() ? kAdvertFailed : "広告の再生には\nログインが必要です");
}

void tMyPage::AdShowExTrack() {
  if (tapBlockBlueBox != nullptr) tapBlockBlueBox->SetActive(false);
  StartAdvert(kAdvertFailed);
}

void tMyPage::StartAdvert(std::string_view refusal) {
  if (rewardFlg) return;
  // A refusal also asks for a new advert, so that a later try may find one ready.
  if (!refs_.admobReward.CanShowAd() || !MyUserData::cUser().isLogin()) {
    refs_.admobReward.CreateAndLoadRewardedAd();
    return Notify(refusal, okFlg_);
  }
  tAdmobReward::adView = true;
  ScreenMusic::Silence();
  adShowComp = false;
  refs_.admobReward.UserChoseToWatchAd();
}

Task<> tMyPage::AdShowComp() {
  adShowComp = true;
  SetBusy(true);
  // Read before the update is awaited, so that the window can show the old count beside the new: 5
  // boxes before give 5 + 3 = 8 after.
  const int before = MyUserData::cUser().cPlayerDataMgr.cPlayerData.GetBlueBox();
  const bool stored = co_await MyUserData::cUser().cPlayerDataMgr.UpdateBlueBoxFreeAsync(kRewardBoxes, 3);
  SetBusy(false);
  adShowComp = false;
  AdEnded();
  if (!stored) co_return Notify(kAdvertFailed, okFlg_);

  refs_.rewardBoxCount.SetText(FormatNumber(before, "00") + " → " +
                               FormatNumber(AddWithin(before, kRewardBoxes), "00"));
  refs_.rewardObj.SetActive(true);
  rewardFlg = true;
  ShowSummary();
}

void tMyPage::AdEnded() {
  // The special song's screen brings its own preview back.
  if (Scene::Name() != SceneName::DromelPlay) BgmPlay();
}

void tMyPage::BgmPlay() { ScreenMusic::Restore(); }

}  // namespace olvex
