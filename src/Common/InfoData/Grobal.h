/*
 * Gathers the managers of the online data in one process-wide object, so that the code which loads
 * a table and the code which looks something up share the same copy. `Instance` hands it out, and
 * a look-up made before the matching read finds the manager's initial state.
 */
#pragma once

#include "Common/File/DownloadFileManager.h"
#include "Common/InfoData/AchieveInfoManager.h"
#include "Common/InfoData/CourseGeneInfoManager.h"
#include "Common/InfoData/EightInfoManager.h"
#include "Common/InfoData/EventInfoManager.h"
#include "Common/InfoData/LimitBreakJudgeInfoManager.h"
#include "Common/InfoData/SongProfileManager.h"
#include "Common/InfoData/SongsInfoManager.h"

namespace olvex {

/// The online master data, which the title's start-up chain fills and which outlives every scene.
class Grobal {
 public:
  // The local static is built at the first call, once even when several threads arrive together,
  // and destroyed at program exit.
  static Grobal& Instance() {
    static Grobal instance;
    return instance;
  }

  AchieveInfoManager cAchieveInfoMgr;
  DownloadFileManager cDlFileMgr{DownloadFileManager::ActionType::All};
  EventInfoManager cEventInfoMgr;
  CourseGeneInfoManager cCourseGeneInfoMgr;
  LimitBreakJudgeInfoManager cLimitBreakJudgeInfoManager;
  EightInfoManager cEightInfoMgr;
  SongsInfoManager cSongsInfoMgr;
  SongProfileManager cSongProfileMgr;

 private:
  Grobal() = default;
};

}  // namespace olvex
