/*
 * Runs the result of an event play. The score is saved first, then any song unlock, and only then
 * is the result revealed, so the unlock window announces something already saved.
 */
#include "Result/Event/EventResultController.h"

#include "Common/Image/MedalManager.h"
#include "Common/System/NowLoding.h"
#include "Result/Event/RestUnlockHintWindow.h"
#include "Result/Unlock/tAchievementUnlock.h"
#include "Result/Unlock/tSongUnlockWindow.h"

namespace olvex {

void EventResultController::AwakeProcess() {
  GrantAchievements(cCommonParam.displaySongName, Name(cCommonParam.eDiff), Play(), eMedal,
                    cCommonParam.displaySongName);
}

Medal EventResultController::GetMedal() const {
  return MedalManager::GetMedal(Play(), playmode, cCommonParam.gaugeLevel);
}

std::optional<SongUnlock> EventResultController::CheckUnlockSong() const {
  if (!Play().isClear) return std::nullopt;
  // Judged by `cBeforeUserCtrl`, not by the current user data that `NeedsRestHint` reads.
  return SongUnlock::StillLocked(cPlayEventInfo_->unlockSongName, cBeforeUserCtrl.cSongPlayCheck);
}

bool EventResultController::NeedsRestHint() const {
  constexpr int kRestlessSong = 116;
  constexpr int kHiddenSong = 227;
  const SongPlayCheck& player = MyUserData::cUser().cSongPlayCheck;
  // True after song 116 while Insanity is played on it and Master is not yet played on song 227.
  return cCommonParam.songId == kRestlessSong && player.IsSongPlay(kRestlessSong, Difficulty::Insanity) &&
         !player.IsSongPlay(kHiddenSong, Difficulty::Master);
}

Task<> EventResultController::MainProcessAsync() {
  co_await Pause();
  NowLoding::Show();
  co_await SaveScore(true);
  if (NeedsRestHint()) AddRestHintWindow().WindowInitialize();

  const auto unlock = CheckUnlockSong();
  // Without an unlock nothing is awaited; if `SaveUnlock` gives false, the window is skipped too.
  const bool unlocked = unlock && co_await SaveUnlock(*unlock);
  if (unlocked) co_await Pause();
  Reveal();
  co_await Pause();
  if (unlocked) {
    frame.cSongUnlockWindow->Show(*unlock);
    co_await Pause();
  }
  co_await Pause();
  ShowButton();
}

}  // namespace olvex
