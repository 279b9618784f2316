/*
 * Fills in the steps that `ResultBase` leaves open for chart-lab plays, around one chart entry
 * found at construction.
 */
#pragma once

#include "Common/InfoData/ChartLabManager.h"
#include "Result/Frame/ResultBase.h"

namespace olvex {

/// Saves and shows the result of a chart-lab chart.
class ChartLabResultController final : public ResultBase {
 public:
  explicit ChartLabResultController(Refs refs);

 private:
  void AwakeProcess() override;
  // Reads through `cPlayClInfo_`, so it may run only when `HasPlay` is true.
  void StartProcess() override { ShowPlay(cPlayClInfo_->songFileId, 0); }
  Task<> MainProcessAsync() override;
  SongPlayMode GetSongPlayMode() const override { return SongPlayMode::ChartLab; }
  Medal GetMedal() const override;
  bool HasPlay() const override { return playmode == PlayModes::ChartLab && cPlayClInfo_ != nullptr; }

  ChartLabManager charts_;
  // Null when the lookup fails, which `HasPlay` reports.
  const ChartLabInfo* cPlayClInfo_;
};

}  // namespace olvex
