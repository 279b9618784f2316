#pragma once

#include "Common/Image/MedalManager.h"
#include "Common/InfoData/Grobal.h"
#include "Result/Frame/ResultBase.h"

namespace olvex {

/// What the player's and the guest's results of one song have in common.
class SinglePlayResult : public ResultBase {
 public:
  using ResultBase::ResultBase;

 protected:
  bool IsFreePlay() const { return playmode == PlayModes::Normal || playmode == PlayModes::NormalGauge; }

  const SongsInfo* const cPlaySongInfo = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(cCommonParam.songId);

 private:
  void StartProcess() final { ShowPlay(cPlaySongInfo->songName, cCommonParam.gaugeLevel); }
  SongPlayMode GetSongPlayMode() const final {
    return playmode == PlayModes::LbJudge ? SongPlayMode::LBJudge : SongPlayMode::Regular;
  }
  Medal GetMedal() const final { return MedalManager::GetMedal(Play(), playmode, cCommonParam.gaugeLevel); }
  bool HasPlay() const final {
    return cPlaySongInfo != nullptr &&
           (IsFreePlay() || playmode == PlayModes::ExTrack || playmode == PlayModes::LbJudge);
  }
};

}  // namespace olvex
