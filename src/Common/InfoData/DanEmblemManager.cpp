/*
 * Folds the course medals of a DAN grade into one emblem status.
 */
#include "Common/InfoData/DanEmblemManager.h"

#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/InfoData/PlayerRecords.h"

namespace olvex {

DanEmblemStatus DanEmblemManager::GetDanStatus(int danCount) {
  DanEmblemStatus status;
  for (const DanInfo& course : MedleyInfoManager::GetDanCourses(danCount)) {
    const Medal medal = PlayerRecords::Current().CourseMedal(course.medleyId);
    // One medal can set a clear flag and one can unset a frame flag: None and Hard together give
    // both clears but neither frame.
    status.IsClear |= medal > Medal::None;
    status.IsGoldClear |= medal > Medal::Clear;
    status.IsFrame &= medal > Medal::None;
    status.IsGoldFrame &= medal > Medal::Clear;
  }
  return status;
}

}  // namespace olvex
