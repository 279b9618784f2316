/*
 * Shows the player's stored EX count on the lamps and lets blue boxes fill it. The count lives in
 * PlayerDataManager, not here: changes are awaited there first, and the lamps follow only if they
 * succeed.
 */
#include "Result/ExCounter/tExCounter.h"

#include "Account/User/MyUserData.h"
#include "Common/System/NowLoding.h"
#include "Common/System/SceneName.h"

namespace olvex {
namespace {

PlayerDataManager& Player() { return MyUserData::cUser().cPlayerDataMgr; }

}  // namespace

void tExCounter::Open() {
  ExCountSet();
  refs_.chargeObj.SetActive(!GetExReady());
  refs_.animator.SetBool("isClose", true);
}

void tExCounter::Close() {
  refs_.chargeObj.SetActive(false);
  refs_.animator.SetBool("isClose", false);
}

void tExCounter::ExCountSet() {
  // The cap keeps the loop inside the lamp array when the stored count is higher than the number
  // of lamps.
  const int lit = std::min(Player().cPlayerData.ExCount, MAX_EXCOUNT);
  for (int i = 0; i < lit; ++i) refs_.exCounters[i]->SetActive(true);
}

Task<bool> tExCounter::Add(int amount) {
  const bool stored = co_await Player().UpdateExCountAsync(amount, 0);
  if (stored) ExCountSet();
  co_return stored;
}

bool tExCounter::GetExReady() { return Player().IsMaxExCount(); }

// The change is relative, so a count of 7 is cleared by adding -7. Lamps that are already lit stay
// lit.
Task<bool> tExCounter::ResetExCount() { return Player().UpdateExCountAsync(-Player().cPlayerData.ExCount, 0); }

void tExCounter::BlueBoxWindowOpen() {
  const int boxes = Player().cPlayerData.GetBlueBox();
  refs_.count.SetText(fmt::format("x{}", boxes));
  refs_.ok.SetActive(boxes >= kFillCost);
  refs_.shortage.SetActive(boxes < kFillCost);
  refs_.blueBoxCheck.Open();
}

Task<> tExCounter::BlueBoxWindowOk() {
  // The overlay also keeps a second tap from paying twice.
  NowLoding::Show();
  const bool filled = co_await Player().BoostMaxExCount(-kFillCost, 0);
  NowLoding::Hide();
  // On failure the window stays open, with the overlay gone, so the player can try again or
  // cancel.
  if (!filled) co_return;
  ExCountSet();
  BlueBoxWindowClose();
  refs_.sceneChangeCamera.SceneChange(SceneName::SongSelect);
}

}  // namespace olvex
