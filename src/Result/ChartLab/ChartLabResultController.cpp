/*
 * Runs the result of a chart-lab play: the constructor looks the chart up, and `MainProcessAsync`
 * saves the score before it reveals the result and offers the button.
 */
#include "Result/ChartLab/ChartLabResultController.h"

#include "Common/Image/MedalManager.h"
#include "Common/System/NowLoding.h"
#include "Result/Unlock/tAchievementUnlock.h"

namespace olvex {

ChartLabResultController::ChartLabResultController(Refs refs) : ResultBase(refs) {
  // Has to come before the lookup, which searches what it read.
  charts_.ReadChartLabInfo();
  cPlayClInfo_ = charts_.FindChartLabInfo(cCommonParam.songId);
}

void ChartLabResultController::AwakeProcess() {
  GrantAchievements(cCommonParam.displaySongName, "ClbChart", Play(), eMedal, cCommonParam.displaySongName);
}

Task<> ChartLabResultController::MainProcessAsync() {
  co_await Pause();
  NowLoding::Show();
  co_await SaveScore();
  Reveal();
  co_await Pause();
  ShowButton();
}

// Passes 0 where event plays pass their gauge level.
Medal ChartLabResultController::GetMedal() const { return MedalManager::GetMedal(Play(), playmode, 0); }

}  // namespace olvex
