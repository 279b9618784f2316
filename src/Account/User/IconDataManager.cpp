/*
 * Sells icons for yellow boxes and decides which icons may be worn. A purchase hands `Deliver` to
 * the player manager, which awaits it once the payment is stored. The wearing rule splits the icon
 * id and, by its type, looks at song scores, a course medal or the list of owned icons.
 */
#include "Account/User/IconDataManager.h"

#include "Common/Image/IconInfoManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"

namespace olvex {

Task<bool> IconDataManager::PurchasedIconIdAsync(std::string iconId, int cost, int resendNumber) {
  // With 0 due, the payment step has nothing to write, and delivery then succeeds because the icon
  // is in the list.
  const int due = Find(iconId) ? 0 : cost;
  return player_->Purchase(due, Deliver(std::move(iconId), resendNumber), resendNumber);
}

// A coroutine, so that nothing is queued before the payment has gone through.
Task<bool> IconDataManager::Deliver(std::string iconId, int resendNumber) {
  // A failed save is checked against reloaded records, as it may have arrived. `Unknown` counts as
  // a failure, so the payer then gives the boxes back.
  const Stored icon = co_await Verify(SaveIconIdAsync(iconId, resendNumber), [&] { return Find(iconId) != nullptr; });
  co_return icon == Stored::Yes;
}

bool IconDataManager::IsUnlockIcon(std::string_view iconId) const {
  const auto parts = IconInfoManager::AnalysisIconId(iconId);
  if (!parts) return false;
  switch (parts->eIconType) {
    case IconInfo::IconType::Jacket:
      return HasPlayedUpToMaster(parts->name);
    case IconInfo::IconType::Dan:
      return HasCleared(parts->name);
    case IconInfo::IconType::Achive:
      return Find(iconId) != nullptr;
    default:
      return true;
  }
}

bool IconDataManager::HasPlayedUpToMaster(std::string_view songName) const {
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(songName);
  // Dereferences `song`, so the null test must stay first in the return below.
  const auto scored = [&](Difficulty eDiff) {
    return scores_->GetSongPlayData(SongPlayMode::Regular, eDiff, song->songId).Score > 0;
  };
  return song && scored(Difficulty::Normal) && scored(Difficulty::Hard) && scored(Difficulty::Master);
}

bool IconDataManager::HasCleared(std::string_view courseName) const {
  const MedleyInfo course = MedleyInfoManager::FindMedleyInfo(courseName);
  return !course.medleyName.empty() &&
         scores_->GetSongPlayData(SongPlayMode::Medley, Difficulty::Master, course.medleyId).Medal > Medal::None;
}

}  // namespace olvex
