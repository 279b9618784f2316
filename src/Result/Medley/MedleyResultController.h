#pragma once

#include "Result/Frame/ResultBase.h"
#include "Result/Medley/tSongScoreUpdate.h"
#include "Result/Unlock/SongUnlock.h"

namespace olvex {

/// Saves a medley or a DAN course and each song in it that beat its free-play record, and hands out the reward.
class MedleyResultController final : public ResultBase {
 public:
  MedleyResultController(Refs refs, ScoreUpdateTray& scoreUpdates) : ResultBase(refs), scoreUpdates_(scoreUpdates) {}

 private:
  using CourseSong = ResultParameter::MedleyParameter::MedleyData;

  void AwakeProcess() override;
  void StartProcess() override { ShowPlay(cMedleyParam_.cMedleyData[0].songName, 0); }
  Task<> MainProcessAsync() override;
  SongPlayMode GetSongPlayMode() const override { return SongPlayMode::Medley; }
  Medal GetMedal() const override;
  bool HasPlay() const override { return playmode == PlayModes::Medley || playmode == PlayModes::NewDan; }

  Task<> SaveSong(CourseSong song, MedleySongResultData result);
  Task<> UnlockSong();
  void RewardDan(bool isStored) const;
  std::optional<SongUnlock> CheckUnlockSong() const;

  ScoreUpdateTray& scoreUpdates_;
  const ResultParameter::MedleyParameter cMedleyParam_ = ResultParameter::Instance().GetMedleyParam();
};

}  // namespace olvex
