/*
 * Fills in the steps of `ResultBase` for event plays, around the event entry looked up by the id
 * in `ResultParameter`.
 */
#pragma once

#include "Common/InfoData/Grobal.h"
#include "Result/Frame/ResultBase.h"
#include "Result/Unlock/SongUnlock.h"

namespace olvex {

/// Saves an event play with the free-play scores, and gives a clear the event's song.
class EventResultController final : public ResultBase {
 public:
  using ResultBase::ResultBase;

 private:
  void AwakeProcess() override;
  // Reads through `cPlayEventInfo_`, so `HasPlay` has to be true first.
  void StartProcess() override { ShowPlay(cPlayEventInfo_->songName, cCommonParam.gaugeLevel); }
  Task<> MainProcessAsync() override;
  SongPlayMode GetSongPlayMode() const override { return SongPlayMode::Regular; }
  Medal GetMedal() const override;
  bool HasPlay() const override { return playmode == PlayModes::Event && cPlayEventInfo_ != nullptr; }

  std::optional<SongUnlock> CheckUnlockSong() const;
  bool NeedsRestHint() const;

  // Looked up once, at construction, so the event parameters must be set by then. `HasPlay` tests
  // it for null.
  const EventInfo* cPlayEventInfo_ =
      Grobal::Instance().cEventInfoMgr.GetEventInfo(ResultParameter::Instance().GetEventParam().eventId);
};

}  // namespace olvex
